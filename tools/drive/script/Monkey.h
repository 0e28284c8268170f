#pragma once

#include "engine/Geometry.h"
#include "engine/Lifecycle.h"

#include <random>

namespace simmer::drive {

/// Plays without a plan. It rolls its own dice, so what it does does not change the game's luck.
class Monkey {
public:
    Monkey(std::mt19937& dice, Lifecycle& lifecycle) : dice_(dice), lifecycle_(lifecycle) {}

    /// Does one thing, and leaves the game in the foreground.
    void act();

private:
    int below(std::size_t choices) { return static_cast<int>(dice_() % choices); }
    template <class Choices>
    auto oneOf(const Choices& choices)
    {
        return choices[below(std::size(choices))];
    }
    Vec2 anyPoint();

    void tapControl();
    void tapTile();
    void tapAnywhere();
    void drag();
    void pinch();
    void type();
    void linger();
    void leaveAndReturn();

    std::mt19937& dice_;
    Lifecycle& lifecycle_;
};

} // namespace simmer::drive
