#pragma once

#include <string>

namespace simmer {

/// The host's analytics service.
class FirebaseWrapper {
public:
    static void InitFirebase();

    /// Events are dropped until this has been called, which the game never does for a child.
    static void EnableFirebase();
    static void LogFirebaseEvent(const std::string& name);
    static void LogFirebaseEvent(const std::string& name, const std::string& key, const std::string& value);
    static void LogFirebaseEvent(const std::string& name, const std::string& key1, const std::string& value1,
                                 const std::string& key2, const std::string& value2);
    static void LogFirebaseEvent(const std::string& name, const std::string& key1, const std::string& value1,
                                 const std::string& key2, const std::string& value2, const std::string& key3,
                                 const std::string& value3);
    static void LogFirebaseLevelUp(int level);
    static void LogFirebaseContentSelect(const std::string& contentType, const std::string& itemId);
    static void LogFirebaseSpendCurrency(const std::string& itemName, const std::string& currency, int amount);
};

} // namespace simmer
