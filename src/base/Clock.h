#pragma once

#include <cstdint>
#include <optional>

/// The device's clock. Tests and the driver stop it and move it by hand.
namespace simmer::deviceClock {

/// Unix seconds, with their fraction.
double now();
std::int64_t unixSeconds();

/// The hour of the day, 0 to 23, in the device's time zone (set TZ to choose one).
int localHour(std::int64_t unixSeconds);

/// From here on the clock stands at `unixSeconds` and moves only by advance(); std::nullopt returns it to real time.
void setVirtual(std::optional<double> unixSeconds);
void advance(double seconds);

} // namespace simmer::deviceClock
