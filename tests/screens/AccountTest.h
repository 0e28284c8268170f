#pragma once

#include "engine/Settings.h"
#include "platform/GameCallbacks.h"
#include "platform/SettingsKeys.h"
#include "support/OnlineTest.h"
#include "ui/BaseView.h"

namespace simmer::test {

/// An adult who has signed in nowhere yet.
class AccountTest : public OnlineTest {
public:
    AccountTest() { setAge(30); }

    static void setAge(int age) { Settings::get().setInt(settingsKey::kPlayerAge, age); }
    static bool isSet(const char* key) { return Settings::get().getBool(key); }

    /// Expects this message over the dialog, and closes it.
    static void dismiss(const std::string& message)
    {
        wait(0.5);
        EXPECT_TRUE(find(message)) << message;
        tap("OkayButton");
        wait(0.5);
    }
};

} // namespace simmer::test
