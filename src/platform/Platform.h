#pragma once

#include <cstdint>
#include <string>

namespace simmer {

/// Plain facts and actions of the device, and the few process-wide values that belong nowhere else.
class Platform {
public:
    /// The game clock: the host's seconds plus the server's offset; 0 when the host has no clock.
    static std::uint32_t unixTime();
    /// Adds to the offset: each time sync measures what is left of the difference.
    static void setDeltaTime(int seconds);
    static int getDeltaTime();
    /// "5 minutes ago"; a date for anything a week old or in the future.
    static std::string TimestampToString(std::uint32_t time);

    static bool isPhone() { return false; }
    static bool isiOS() { return false; }
    static float scaleFactor() { return 1.0f; }
    static int screenWidth();
    static int screenHeight();
    static int getFreeMemory();
    static std::string getVersionString();
    static std::string getPlatformCode();
    static std::string getServerURL();

    /// Ends in "/". Empty when the host has no such folder: then nothing may be written there or purged.
    static std::string tempFolder();

    static std::string filterEmoji(const std::string& text);
    static bool isAppInstalled(const std::string& identifier);
    static bool canOpenURL(const std::string& url);
    static void openURL(const std::string& url);
    /// Opens the game's page in the store.
    static void rate();
    static void showLoading();
    static void hideLoading();

    static void scheduleNotification(const std::string& text, const std::string& actionLabel, int delaySeconds);
    static void clearNotification();

    /// While the switch is off, a return from the background does not reload the game. Screens use GameUpdateHold.
    static void enableGameUpdate();
    static void disableGameUpdate();
    static bool isGameUpdateEnabled();

    static void gameInBackground();
    static void gameInForeground();
    static bool isGameInBackground();

    static void setContentScaleFactor(float factor);
    static float getContentScaleFactor();
};

} // namespace simmer
