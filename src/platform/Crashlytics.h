#pragma once

#include <string>

namespace simmer {

/// Adds lines and keys to the host's crash reports.
class Crashlytics {
public:
    static void log(const std::string& text);
    static void setBool(const std::string& key, bool value);
    static void setInt(const std::string& key, int value);
    static void setFloat(const std::string& key, float value);
    static void setUserID(const std::string& userId);
    /// Only asks the host.
    static void forceCrash();
};

} // namespace simmer
