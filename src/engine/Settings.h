#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace simmer {

/// The persistent key-value store. Reads come from memory; a changed value reaches the disk safely at once.
class Settings {
public:
    static Settings& get();

    /// Loads the file and keeps writing to it; a damaged one is set aside. Until then values live in memory only.
    void open(const std::filesystem::path& file);

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setDouble(std::string_view key, double value);
    void setString(std::string_view key, std::string_view value);
    void remove(std::string_view key);
};

} // namespace simmer
