#pragma once

#include <string>

namespace simmer {

/// The settings store of the app's earlier versions, read once to move a restaurant over.
class LocalStorage {
public:
    static LocalStorage& defaultStorage();

    std::string getString(const std::string& key);
    int getInteger(const std::string& key);
    bool getBoolean(const std::string& key);
    float getFloat(const std::string& key);
    void setString(const std::string& key, const std::string& value);
    void setInteger(const std::string& key, int value);
    void setBoolean(const std::string& key, bool value);
    void setFloat(const std::string& key, float value);
    /// The host stores each value as it is set.
    void synchronize() {}
};

} // namespace simmer
