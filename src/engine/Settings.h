#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace simmer {

/// The persistent key-value store. Reads come from memory; a changed value reaches the disk safely at once.
class Settings {
public:
    static Settings& get();

    /// Loads the file and keeps writing to it; a damaged one is set aside, and its spare copy takes its place.
    /// Until then values live in memory only.
    void open(const std::filesystem::path& file);
    /// The file being written to; empty before open() and when the settings cannot be kept.
    const std::filesystem::path& file() const { return file_; }
    /// What `file` holds, or its spare copy when the file is damaged, in memory only: nothing on the disk changes.
    static Settings peek(const std::filesystem::path& file);

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setDouble(std::string_view key, double value);
    void setString(std::string_view key, std::string_view value);
    void remove(std::string_view key);

private:
    using Value = std::variant<bool, int, double, std::string>;

    const Value* find(std::string_view key) const;
    void set(std::string_view key, Value value);
    bool load(const std::filesystem::path& file);
    void save();

    std::map<std::string, Value, std::less<>> values_;
    std::filesystem::path file_;
    bool isUnsaved_ = false;
};

} // namespace simmer
