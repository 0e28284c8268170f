/*
 * Wraps the host's device calls and keeps a few process-wide values: the server's clock offset,
 * the game-update and background flags, the loading state and the content scale. The game clock is
 * the host's time plus the offset, and both the age texts and the envelope stamps are built on it.
 * Most other methods are a single host call.
 */
#include "platform/Platform.h"

#include "base/BuildSettings.h"
#include "base/TimeUnits.h"
#include "host/HostClass.h"
#include "protocol/wire/MessageContainer.h"

#include <ctime>
#include <utility>

namespace simmer {

namespace {

using hostClass::kNotifications;
using hostClass::kPlatform;

constexpr std::uint32_t kSecondsPerWeek = 7 * kSecondsPerDay;
constexpr std::uint32_t kFewSeconds = 10;

constexpr int kServerPort = 80;
constexpr std::size_t kLongestServerUrl = 255;

// Unsigned, so that whatever a server answers wraps as the clock itself does.
std::uint32_t serverOffset = 0;
bool gameUpdateEnabled = true;
bool inBackground = false;
// True only between a showLoading that reached the host and the next hideLoading.
bool loadingShown = false;
float contentScaleFactor = 1.0f;

// The wire code also serves the server, so it cannot ask the game clock itself. Wherever that clock exists, it is used.
[[maybe_unused]] const bool stampsEnvelopes = [] {
    // Time, platform code and version are asked for when the lambda runs, not while static objects
    // are being set up.
    setEnvelopeStampSource([] {
        return EnvelopeStamp{Platform::unixTime(), Platform::getPlatformCode(), Platform::getVersionString()};
    });
    return true;
}();

std::string localDate(std::time_t time)
{
    std::tm date{};
    // Uses the device's time zone, so the same timestamp can give different dates on two devices.
    localtime_r(&time, &date);
    char text[32];
    // strftime returns the number of characters written, which becomes the string's length:
    // "05.03.2024" gives 10, well within the buffer.
    return {text, std::strftime(text, sizeof text, "%d.%m.%Y", &date)};
}

} // namespace

std::uint32_t Platform::unixTime()
{
    // A host without an answer yields 0 with no offset added, so callers can tell it from a real
    // time. A negative offset works through wrapping: -5 is stored as 4294967291, and 1000 plus
    // that gives 995.
    const auto seconds = kPlatform.tryAsk<int>("unixTime");
    return seconds ? static_cast<std::uint32_t>(*seconds) + serverOffset : 0;
}

void Platform::setDeltaTime(int seconds)
{
    // Adds to the earlier corrections instead of replacing them: 30 and then -2 leaves 28.
    serverOffset += static_cast<std::uint32_t>(seconds);
}

int Platform::getDeltaTime()
{
    return static_cast<int>(serverOffset);
}

std::string Platform::TimestampToString(std::uint32_t time)
{
    // Unsigned on purpose of the checks below: a time 5 seconds ahead gives an age of 4294967291,
    // which fails each "less than" test and ends as a date.
    const std::uint32_t age = unixTime() - time;
    if (age < kFewSeconds)
        return "a few seconds ago";
    // The tests run from the shortest age up, so each one relies on those before it. Ages of 10 to
    // 119 seconds land here; 150 seconds goes on to the next and gives "2 minutes ago", as the
    // division rounds down.
    if (age < 2 * kSecondsPerMinute)
        return "a minute ago";
    if (age < kSecondsPerHour)
        return fmt::format("{} minutes ago", age / kSecondsPerMinute);
    if (age < 2 * kSecondsPerHour)
        return "a hour ago";
    if (age < kSecondsPerDay)
        return fmt::format("{} hours ago", age / kSecondsPerHour);
    if (age < 2 * kSecondsPerDay)
        return "a day ago";
    if (age < kSecondsPerWeek)
        return fmt::format("{} days ago", age / kSecondsPerDay);
    return localDate(time);
}

int Platform::screenWidth()
{
    return kPlatform.ask<int>("screenWidth");
}

int Platform::screenHeight()
{
    return kPlatform.ask<int>("screenHeight");
}

int Platform::getFreeMemory()
{
    return kPlatform.ask<int>("getFreeMemory");
}

std::string Platform::getVersionString()
{
    return kPlatform.ask<std::string>("getVersionString");
}

std::string Platform::getPlatformCode()
{
    return kPlatform.ask<std::string>("getPlatformCode");
}

std::string Platform::getServerURL()
{
    // substr caps the address at 255 characters; a shorter one is returned whole.
    return fmt::format("http://{}:{}/api.php", build::kServerHost, kServerPort).substr(0, kLongestServerUrl);
}

std::string Platform::tempFolder()
{
    auto folder = kPlatform.ask<std::string>("tempFolder");
    // No folder must not turn into the root folder, which the loading scene would purge.
    if (!folder.empty() && !folder.ends_with('/'))
        folder += '/';
    return folder;
}

std::string Platform::filterEmoji(const std::string& text)
{
    return kPlatform.ask<std::string>("filterEmoji", text);
}

bool Platform::isAppInstalled(const std::string& identifier)
{
    return kPlatform.ask<bool>("IsAppInstalled", identifier);
}

bool Platform::canOpenURL(const std::string& url)
{
    return kPlatform.ask<bool>("canOpenURL", url);
}

void Platform::openURL(const std::string& url)
{
    kPlatform.call("openURL", url);
}

void Platform::rate()
{
    kPlatform.call("rate");
}

void Platform::showLoading()
{
    // The flag is set only if the host took the call, so hideLoading does not close something that
    // was never shown.
    if (kPlatform.call("showLoading"))
        loadingShown = true;
}

void Platform::hideLoading()
{
    // Reads and clears the flag in one step, so a second hideLoading sends nothing. Shows are not
    // counted: one hide ends several.
    if (std::exchange(loadingShown, false))
        kPlatform.call("hideLoading");
}

void Platform::scheduleNotification(const std::string& text, const std::string& actionLabel, int delaySeconds)
{
    kNotifications.call("scheduleNotification", text, actionLabel, delaySeconds);
}

void Platform::clearNotification()
{
    kNotifications.call("clearNotification");
}

void Platform::enableGameUpdate()
{
    gameUpdateEnabled = true;
    logLine("Game Update Enabled!");
}

void Platform::disableGameUpdate()
{
    // Only records the state; code that wants to respect it has to ask isGameUpdateEnabled.
    gameUpdateEnabled = false;
    logLine("Game Update Disabled!");
}

bool Platform::isGameUpdateEnabled()
{
    return gameUpdateEnabled;
}

void Platform::gameInBackground()
{
    inBackground = true;
}

void Platform::gameInForeground()
{
    inBackground = false;
}

bool Platform::isGameInBackground()
{
    return inBackground;
}

void Platform::setContentScaleFactor(float factor)
{
    contentScaleFactor = factor;
}

float Platform::getContentScaleFactor()
{
    return contentScaleFactor;
}

} // namespace simmer
