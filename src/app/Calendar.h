#pragma once

#include "platform/Platform.h"

namespace simmer::calendar {

inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kHoursPerDay = 24;
inline constexpr int kSecondsPerDay = kHoursPerDay * kSecondsPerHour;

/// The game clock in whole unix days.
inline int today()
{
    return static_cast<int>(Platform::unixTime() / kSecondsPerDay);
}

} // namespace simmer::calendar
