#include "app/FirstLaunch.h"

#include "app/Calendar.h"
#include "base/Log.h"
#include "engine/Settings.h"
#include "model/Utility.h"
#include "platform/LocalStorage.h"
#include "platform/SettingsKeys.h"

namespace simmer {
namespace {

using namespace settingsKey;

constexpr const char* kSwitches[] = {kSettingsPlayMusic, kSettingsPlaySounds, kSettingsPushTips, kSettingsPushFood,
                                     kSettingsPushComments};

void writeNewPlayer(Settings& settings)
{
    settings.setInt(kInstallationDate, calendar::today());
    settings.setInt(kLastPlayedDay, calendar::today());
    settings.setInt(kPlayedDaysInLine, 0);
    settings.setBool(kIntroPlayed, false);
    settings.setBool(kTutorialCompleted, false);
    settings.setInt(kPlayerAge, 0);
    settings.setString(kRestaurantName, "Guest");
    settings.setInt(kLastSessionEnd, 0);
}

} // namespace

void firstLaunch()
{
    if (MigrateFromLocalStorage())
        return;
    Settings& settings = Settings::get();
    writeNewPlayer(settings);
    for (const char* key : kSwitches)
        settings.setBool(key, true);
    settings.setBool(kBuildModeTip, true);
    // Each value reaches the disk by itself, so the mark comes last: an interrupted first launch is done again.
    settings.setBool(kNotAFirstLaunch, true);
}

bool MigrateFromLocalStorage()
{
    LocalStorage& old = LocalStorage::defaultStorage();
    Settings& settings = Settings::get();
    const int session = old.getInteger(kSessionID);
    const int present = settings.getInt(kSessionID);
    // The old store's own session is here only after a move that was interrupted.
    if (session == 0 || (present != 0 && present != session))
        return false;

    logLine("Migrating old settings...");
    for (const char* key : {kInstallationDate, kLastPlayedDay, kPlayedDaysInLine, kPlayerAge, kLastSessionEnd})
        settings.setInt(key, old.getInteger(key));
    for (const char* key : {kIntroPlayed, kTutorialCompleted, kBuildModeTip, kSignedin, kSignedinFB})
        settings.setBool(key, old.getBoolean(key));
    for (const char* key : kSwitches)
        settings.setBool(key, old.getBoolean(key));
    settings.setString(kRestaurantName, old.getString(kRestaurantName));
    // Last, for the same reason as the mark of a first launch.
    settings.setInt(kSessionID, session);
    settings.setBool(kNotAFirstLaunch, true);
    return true;
}

void resetPlayerSettings()
{
    Settings& settings = Settings::get();
    writeNewPlayer(settings);
    settings.setInt(kTutorialStep, 0);
    settings.setBool(kSignedin, false);
    settings.setBool(kSignedinFB, false);
    Utility::ForgetUserAge();
}

} // namespace simmer
