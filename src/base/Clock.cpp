/*
 * Serves the time from one atomic count of nanoseconds since the Unix epoch, or from the system
 * clock while that count holds the real-time marker. Both public readings go through ticks(), so
 * they agree on whether the clock is stopped.
 */
#include "base/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>

namespace simmer::deviceClock {
namespace {

// Whole nanoseconds, so that sixty steps make a second however long a test runs.
constexpr double kTicksPerSecond = 1e9;
constexpr std::int64_t kRealTime = -1;
std::atomic<std::int64_t> virtualTicks = kRealTime;

std::int64_t ticks()
{
    // One load serves both the test and the result, so a switch to real time in between cannot
    // return the marker.
    if (const std::int64_t stopped = virtualTicks; stopped != kRealTime)
        return stopped;
    return std::chrono::nanoseconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace

double now()
{
    return static_cast<double>(ticks()) / kTicksPerSecond;
}

std::int64_t unixSeconds()
{
    return ticks() / static_cast<std::int64_t>(kTicksPerSecond);
}

int localHour(std::int64_t unixSeconds)
{
    const std::time_t time = unixSeconds;
    std::tm local{};
    tzset();
    localtime_r(&time, &local);
    return local.tm_hour;
}

void setVirtual(std::optional<double> unixSeconds)
{
    virtualTicks = unixSeconds ? std::llround(static_cast<long double>(*unixSeconds) * kTicksPerSecond) : kRealTime;
}

void advance(double seconds)
{
    // Rounding up makes sixty steps of 1/60 s add 60 × 16,666,667 = 1,000,000,020 ns, so the
    // second is reached, not just missed. In real time the call does nothing.
    if (virtualTicks != kRealTime)
        virtualTicks += static_cast<std::int64_t>(std::ceil(seconds * kTicksPerSecond));
}

} // namespace simmer::deviceClock
