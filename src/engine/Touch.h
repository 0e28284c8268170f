#pragma once

#include "engine/Geometry.h"

#include <functional>
#include <span>

namespace simmer {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One finger. Positions are in world space.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

using Touches = std::span<const Touch>;

/// Hears one finger at a time, front to back. `began` claims the finger by returning true; only then do the others run.
struct TouchListener {
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    bool swallows = false;
    /// Is offered a finger also after one of its own descendants has swallowed it, as a scroll view is.
    bool followsDescendants = false;
};

/// Hears all the fingers of an event that no single-touch listener swallowed.
using MultiTouchListener = std::function<void(TouchPhase, Touches)>;

} // namespace simmer
