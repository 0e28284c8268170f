#pragma once

#include "engine/Touch.h"

#include <map>

namespace simmer {

class Camera;
class Hand;

/// Tells a tap from a drag, a pan and a pinch, and hands each to the hand or the camera.
class Gestures {
public:
    Gestures(Camera& camera, Hand& hand) : camera_(camera), hand_(hand) {}

    void began(Touches touches);
    void moved(Touches touches);
    /// To be called for every finger that lifts, wherever it does; `mayTap` says whether that can count as a tap.
    void ended(Touches touches, bool mayTap);

private:
    void record(Touches touches);
    /// The distance between the first two fingers.
    float spread() const;

    Camera& camera_;
    Hand& hand_;
    std::map<int, Vec2> fingers_;
    bool panning_ = false;
    bool pinching_ = false;
    bool dragging_ = false;
    float panDistance_ = 0;
    float pinchStartDistance_ = 0;
    float pinchStartScale_ = 0;
};

} // namespace simmer
