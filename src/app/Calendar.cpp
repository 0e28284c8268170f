#include "app/Calendar.h"

#include "base/TimeUnits.h"
#include "engine/Settings.h"
#include "platform/Platform.h"
#include "platform/SettingsKeys.h"

#include <algorithm>

namespace simmer::calendar {

int today()
{
    return static_cast<int>(Platform::unixTime() / kSecondsPerDay);
}

int daysSinceInstallation()
{
    // A day far in the future is a damaged setting; the bound keeps delays in seconds within 32 bits.
    constexpr int kFurthestAhead = 20000;
    const int installed = Settings::get().getInt(settingsKey::kInstallationDate);
    return installed > 0 ? std::max(today() - installed, -kFurthestAhead) : 0;
}

} // namespace simmer::calendar
