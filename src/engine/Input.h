#pragma once

#include "engine/Touch.h"

#include <string_view>

namespace simmer {
class Node;
}

/// Where fingers, the wheel and the keyboard enter the running scene. Positions are in world space.
namespace simmer::input {

struct Finger {
    int id = 0;
    Vec2 location;
};

/// One event of one or more fingers. Those who took a finger when it came down hear the rest of it, and nobody else.
void touch(TouchPhase phase, std::span<const Finger> fingers);
void touch(TouchPhase phase, Vec2 location, int id = 0);
/// Cancels every finger that is down.
void cancelTouches();

/// Scrolls the scroll view under the pointer; where nothing takes touches it is a pinch. Positive is up, or closer.
void turnWheel(Vec2 location, float notches);

enum class Key { Backspace, Return, Escape };

/// These go to the focused text field; false when there is none.
bool typeText(std::string_view text);
bool pressKey(Key key);

/// Cancels the finger for every other listener that holds it.
void takeOver(const Touch& touch, const Node& taker);

/// Whether this node or one of its ancestors has its touches muted.
bool isMuted(const Node& node);

/// Whether a scroll view around the node hides this point.
bool isClippedAt(const Node& node, Vec2 location);

} // namespace simmer::input
