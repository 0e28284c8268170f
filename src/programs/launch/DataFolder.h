#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace simmer {

/// Where a folder's restaurant lives. Outside servers are not told apart, so a town server may move to a new address.
enum class FolderServer { BuiltIn, Outside };

/// The folder that holds a restaurant, locked against other copies of the game for as long as this lives.
class DataFolder {
public:
    /// Makes the folder, private to the user, when it is not there. Null, with one line in `error`, when it cannot be
    /// written to or is in use.
    static std::unique_ptr<DataFolder> claim(const std::filesystem::path& path, std::string& error);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// Absolute.
    const std::filesystem::path& path() const { return path_; }

    /// The server that the folder began with, as its mark says or else as the restaurant it holds shows; nothing for a
    /// folder where no restaurant has begun.
    std::optional<FolderServer> server() const;
    /// Marks the folder as one of `server`, unless it is marked already. False when the mark cannot be written.
    bool markServer(FolderServer server) const;

private:
    DataFolder(std::filesystem::path path, int lock) : path_(std::move(path)), lock_(lock) {}

    std::filesystem::path path_;
    int lock_;
};

} // namespace simmer
