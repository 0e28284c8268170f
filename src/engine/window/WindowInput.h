#pragma once

#include "engine/Touch.h"

#include <cstdint>
#include <map>

union SDL_Event;

namespace simmer {

/// Turns a window's events into the engine's input: the left button is a finger, and so is each one on a touch screen.
class WindowInput {
public:
    /// Events count in units of `window`; on a dense screen the surface has more `pixels` than that.
    void handle(const SDL_Event& event, Size window, Size pixels);

    /// Has the desktop compose text only while a text field wants it.
    void followFocus();

private:
    /// `fraction` counts from the window's top left, 0 to 1.
    Vec2 toDesign(Vec2 fraction) const;
    Vec2 pointerAt(int x, int y) const;
    /// Outside it lie the black bars, which are not part of the game.
    static bool isInPicture(Vec2 location);
    void touch(TouchPhase phase, int id, Vec2 location);
    void screenTouch(TouchPhase phase, const SDL_Event& event);

    Size window_;
    Size pixels_;
    /// The engine's number for each finger on the screen.
    std::map<std::int64_t, int> fingers_;
    int lastFinger_ = 0;
};

} // namespace simmer
