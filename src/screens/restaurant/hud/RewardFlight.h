#pragma once

#include "ui/Builders.h"

namespace simmer {

enum AnimationEffectType { AnimationEffectCoins, AnimationEffectGems, AnimationEffectExperience };

/// Up to ten icons that fly from where a reward was earned into its counter, which counts up as they arrive. It
/// removes itself when the last one has.
class RewardFlight : public Node {
public:
    struct Plan {
        /// Without one the reward first grows in the middle of the screen, between rays.
        Node* source = nullptr;
        /// Only a label counts up.
        Node* target = nullptr;
        Picture sourcePicture;
        Picture flyingPicture;
        /// Experience spins as it flies.
        AnimationEffectType type = AnimationEffectCoins;
        std::uint32_t startValue = 0;
        std::uint32_t amount = 0;
    };

    /// Starts at once, as a child of `stage`.
    RewardFlight(Node* stage, const Plan& plan, Callback onFinished);

    /// After how many seconds the last icon sets off.
    float lastDeparture() const { return lastDeparture_; }

private:
    static void addRays(Node* emitter);
    void launchIcon(const Plan& plan, Vec2 destination, float delay, std::uint32_t value);
    void onMovingSpriteDestinationReached(std::uint32_t value);

    Weak<Label> counter_;
    float lastDeparture_ = 0;
};

} // namespace simmer
