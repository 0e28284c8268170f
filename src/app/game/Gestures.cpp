/*
 * Follows fingers by their id and turns them into one gesture at a time. A single finger drags if
 * Hand::press claims it and pans the camera otherwise, while two fingers zoom. What ends without a
 * pan or a pinch is passed to Hand::tap, even after a drag.
 */
#include "app/game/Gestures.h"

#include "app/game/Camera.h"
#include "app/game/Hand.h"

namespace simmer {
namespace {

/// A finger that travels less than this is tapping.
constexpr float kPanThreshold = 5;

} // namespace

void Gestures::record(Touches touches)
{
    for (const Touch& touch : touches)
        fingers_[touch.id] = touch.location;
}

float Gestures::spread() const
{
    return fingers_.begin()->second.distanceTo(std::next(fingers_.begin())->second);
}

void Gestures::began(Touches touches)
{
    record(touches);
    // A second finger ends a drag or a pan, as both need a single one.
    const bool oneFinger = fingers_.size() == 1;
    dragging_ = oneFinger && hand_.press(touches.front());
    panning_ = oneFinger && !dragging_;
    pinching_ = fingers_.size() == 2;
    if (oneFinger)
        panDistance_ = 0;
    if (pinching_) {
        pinchStartScale_ = camera_.scale();
        pinchStartDistance_ = spread();
    }
}

void Gestures::moved(Touches touches)
{
    record(touches);
    const Touch& touch = touches.front();
    if (dragging_) {
        hand_.drag(touch);
    } else if (panning_) {
        panDistance_ += touch.delta().length();
        if (panDistance_ >= kPanThreshold)
            camera_.panBy(touch.delta());
    } else if (pinching_ && fingers_.size() >= 2 && pinchStartDistance_ > 0 && spread() > 0) {
        // Measured from the start of the pinch, so errors don't add up: at scale 1 with the
        // fingers 100 apart, a spread of 150 asks for 1.5.
        camera_.zoomTo(spread() * pinchStartScale_ / pinchStartDistance_);
    }
}

void Gestures::ended(Touches touches, bool mayTap)
{
    std::size_t lifted = 0;
    for (const Touch& touch : touches)
        lifted += fingers_.erase(touch.id);
    // None of these fingers was on record, so the gesture under way goes on.
    if (lifted == 0)
        return;

    const bool panned = panning_ && panDistance_ >= kPanThreshold;
    if (mayTap && !panned && !pinching_)
        hand_.tap(touches.front(), dragging_);
    panning_ = false;
    dragging_ = false;
    panDistance_ = 0;
    // A pinch lasts until the last finger lifts, or the one left over would count as a tap.
    if (fingers_.empty())
        pinching_ = false;
}

} // namespace simmer
