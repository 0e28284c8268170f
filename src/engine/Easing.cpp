/*
 * Builds easing curves as functions of progress; the two "in" curves reuse the "out" ones, flipped
 * at both ends.
 */
#include "engine/Action.h"

#include <numbers>

namespace simmer::ease {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

/// The same curve, run from the other end.
Easing mirrored(Easing easing)
{
    return [easing = std::move(easing)](float t) { return 1 - easing(1 - t); };
}

} // namespace

Easing sineIn()
{
    return mirrored(sineOut());
}

Easing sineOut()
{
    return [](float t) { return std::sin(t * kPi / 2); };
}

Easing sineInOut()
{
    return [](float t) { return (1 - std::cos(t * kPi)) / 2; };
}

Easing elasticIn(float period)
{
    return mirrored(elasticOut(period));
}

Easing elasticOut(float period)
{
    // At 1 the fading swing would still leave a remainder of up to 1/1024, so the end is pinned to
    // 1.
    return [period](float t) { return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / period); };
}

} // namespace simmer::ease
