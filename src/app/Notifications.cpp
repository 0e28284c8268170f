/*
 * Plans the device notifications for the time the player is away. Cooking dishes get a notice
 * timed by their remaining cooking time, whatever the hour. The return reminders count from the
 * day of installation, and together with a daily call they are moved into the daytime by
 * getHourTomorrowBetween9amAnd9pm().
 */
#include "app/Notifications.h"

#include "app/Calendar.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "base/TimeUnits.h"
#include "engine/Settings.h"
#include "model/Player.h"
#include "platform/Platform.h"
#include "platform/SettingsKeys.h"
#include "simulation/objects/Appliance.h"

#include <algorithm>
#include <limits>

namespace simmer::notifications {
namespace {

constexpr int kFirstHour = 9;
constexpr int kLastHour = 21;
constexpr int kHungryHours = 18;
constexpr char kPlayNow[] = "Play Now!";

struct Reminder {
    /// Counted from the day of installation.
    int day;
    const char* text;
    const char* actionLabel;
};

constexpr Reminder kReminders[] = {
    {1, "Restaurant Tip: Unlock new dishes and decorations by leveling up. Try it now!", "Try it now!"},
    {4, "New dishes and decorations added to Simmer Street! Play Now!", kPlayNow},
    {6, "Your food is getting stale! Check on your dishes now!", kPlayNow},
    {13, "Your daily bonus is ready. Claim it now!", kPlayNow},
};

void scheduleCookingNotices(const Player& player)
{
    // Objects that are no appliance, appliances without a dish and dishes with no time left are
    // passed over, so each delay is at least 1 second.
    for (const auto& object : player.getObjects()) {
        const auto* appliance = dynamic_cast<const Appliance*>(object.get());
        if (!appliance || !appliance->getDishDescription() || appliance->getDishCookingTime() <= 0)
            continue;
        const std::string& dish = appliance->getDishDescription()->getName();
        // A longer cooking time is cut to the largest int, as a plain cast could turn it negative.
        const int delay =
            static_cast<int>(std::min<std::int64_t>(appliance->getDishCookingTime(), std::numeric_limits<int>::max()));
        Platform::scheduleNotification("Your " + dish + " dish is ready to be served! Serve your customers now.",
                                       "Serve now!", delay);
        logLine("Cooking timer set for: {}, remains: {}", dish, delay);
    }
}

void scheduleInDaytime(const char* text, const char* actionLabel, int hours)
{
    Platform::scheduleNotification(text, actionLabel, getHourTomorrowBetween9amAnd9pm(hours) * kSecondsPerHour);
}

} // namespace

void scheduleForAbsence()
{
    const Player* player = Player::getCurrentPlayer();
    if (player && Settings::get().getBool(settingsKey::kSettingsPushFood, true))
        scheduleCookingNotices(*player);

    const int days = calendar::daysSinceInstallation();
    // Reminders whose day has come are left out. On day 5 those for days 6 and 13 remain, with 24
    // and 192 hours to go before the shift into the daytime.
    for (const Reminder& reminder : kReminders)
        if (days < reminder.day)
            scheduleInDaytime(reminder.text, reminder.actionLabel, (reminder.day - days) * kHoursPerDay);
    scheduleInDaytime("Customers are hungry! Check on your Restaurant Now!", kPlayNow, kHungryHours);
}

int getHourTomorrowBetween9amAnd9pm(int hours)
{
    // The hour of the day at which the delay would end. With 18 hours to wait, starting at 22
    // gives 40 % 24 = 16 and the delay stays. Starting at 10 gives 4, so it grows to 18 + 9 - 4 =
    // 23 hours; starting at 5 gives 23, so it grows to 18 + 24 + 9 - 23 = 28. Both then end at 9.
    const int hour = (hours + deviceClock::localHour(deviceClock::unixSeconds())) % kHoursPerDay;
    if (hour < kFirstHour)
        return hours + kFirstHour - hour;
    if (hour > kLastHour)
        return hours + kHoursPerDay + kFirstHour - hour;
    return hours;
}

} // namespace simmer::notifications
