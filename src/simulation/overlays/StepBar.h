#pragma once

#include "engine/Sprite.h"
#include "simulation/overlays/OverlayAnchor.h"

#include <string_view>

namespace simmer {

/// The bar that fills over an object during a one-second job: a cooking step, or handling tips.
class StepBar {
public:
    StepBar(OverlayAnchorHolder& owner, std::string_view overlayName) : owner_(owner), overlayName_(overlayName) {}

    void start();
    /// True once the second is over; the bar then stays full until it is stopped.
    bool advance(float dt);
    void stop();
    bool isRunning() const { return running_; }

private:
    OverlayAnchorHolder& owner_;
    std::string_view overlayName_;
    Weak<ProgressBar> fill_;
    float time_ = 0;
    bool running_ = false;
};

} // namespace simmer
