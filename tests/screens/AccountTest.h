#pragma once

#include "engine/Settings.h"
#include "platform/GameCallbacks.h"
#include "platform/SettingsKeys.h"
#include "support/OnlineTest.h"

namespace simmer::test {

/// An adult who has signed in nowhere yet.
class AccountTest : public OnlineTest {
public:
    AccountTest() { setAge(30); }

    static void setAge(int age) { Settings::get().setInt(settingsKey::kPlayerAge, age); }
    static bool isSet(const char* key) { return Settings::get().getBool(key); }
    static bool shows(const std::string& text) { return find(text) != nullptr; }

    /// A goal that one such event fulfils.
    static GoalHandle goalFor(GoalRequirementType type)
    {
        return nullptr;
    }
};

} // namespace simmer::test
