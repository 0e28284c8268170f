/*
 * Derives the longer units from the shorter ones: 3,600 seconds an hour and 86,400 a day.
 */
#pragma once

namespace simmer {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kMinutesPerHour = 60;
inline constexpr int kHoursPerDay = 24;
inline constexpr int kSecondsPerHour = kMinutesPerHour * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = kHoursPerDay * kSecondsPerHour;

} // namespace simmer
