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

Easing in(float rate)
{
    return [rate](float t) { return std::pow(t, rate); };
}

Easing out(float rate)
{
    return in(1 / rate);
}

Easing inOut(float rate)
{
    return [rate](float t) { return t < 0.5f ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2; };
}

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

Easing backIn()
{
    // Overshoots by a tenth.
    constexpr float kPull = 1.70158f;
    return [](float t) { return t * t * ((kPull + 1) * t - kPull); };
}

Easing backOut()
{
    return mirrored(backIn());
}

Easing elasticIn(float period)
{
    return mirrored(elasticOut(period));
}

Easing elasticOut(float period)
{
    return [period](float t) { return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / period); };
}

Easing bounceOut()
{
    return [](float t) {
        // A fall that lasts 1, then bounces of 1, 1/2 and 1/4, all under the same gravity.
        float time = t * 2.75f + 1;
        float length = 2;
        for (; time > length && length > 0.25f; length /= 2)
            time -= length;
        return 1 - time * (length - time);
    };
}

} // namespace simmer::ease
