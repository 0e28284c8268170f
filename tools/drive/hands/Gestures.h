#pragma once

#include "engine/Geometry.h"

/// Virtual time and fingers, for the driver and the tests. Everything goes through the real touch dispatch.
namespace simmer::drive {

inline constexpr int kFramesPerSecond = 60;

/// One frame of a sixtieth of a second, which a virtual device clock follows. It first waits for the requests and
/// pictures that are really under way, so they take no game time.
void step(int frames = 1);
void wait(double seconds);

void tap(Vec2 location);

enum class Release { AtRest, Moving };
void drag(Vec2 from, Vec2 to, Release release = Release::AtRest);

/// Two fingers about the middle of the screen that end `factor` times as far apart as they began.
void pinch(float factor);

} // namespace simmer::drive
