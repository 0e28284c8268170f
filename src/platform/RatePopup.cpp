/*
 * Decides whether to ask the player for a rating and opens the dialog through the current
 * PlatformPresenter. RatePopupImplementation instead calls the host's own rating class directly.
 */
#include "platform/RatePopup.h"

#include "engine/Settings.h"
#include "host/HostClass.h"
#include "platform/PlatformPresenter.h"
#include "platform/SettingsKeys.h"

namespace simmer {

namespace {

constexpr int kYoungestAsked = 13;
constexpr int kFirstLevelAsked = 3;

} // namespace

void RatePopup::show(int level, bool force)
{
    Settings& settings = Settings::get();
    // Comes before the force check, so the age limit holds for forced calls too.
    if (settings.getInt(settingsKey::kPlayerAge) < kYoungestAsked)
        return;

    if (!force) {
        if (settings.getBool(settingsKey::kAppRatingDisabled) || level < kFirstLevelAsked ||
            level < settings.getInt(settingsKey::kRatePopupLevel))
            return;
        // Asks at most once per level: shown at 5, it stores 6, so the next unforced call needs
        // level 6.
        settings.setInt(settingsKey::kRatePopupLevel, level + 1);
    }
    PlatformPresenter::current().showRateUs();
}

void RatePopupImplementation::doRate()
{
    hostClass::kRatePopup.call("doRate");
}

void RatePopupImplementation::show()
{
    hostClass::kRatePopup.call("show");
}

} // namespace simmer
