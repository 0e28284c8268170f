#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace simmer {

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

private:
    DataFolder(std::filesystem::path path, int lock) : path_(std::move(path)), lock_(lock) {}

    std::filesystem::path path_;
    int lock_;
};

} // namespace simmer
