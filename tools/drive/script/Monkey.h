#pragma once

#include "engine/Geometry.h"
#include "engine/Lifecycle.h"

#include <map>
#include <random>
#include <string>

namespace simmer::drive {

/// Plays without a plan. It rolls its own dice, so what it does does not change the game's luck.
class Monkey {
public:
    Monkey(std::mt19937::result_type seed, Lifecycle& lifecycle) : dice_(seed), lifecycle_(lifecycle) {}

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
    void tapObject();
    void tapTile();
    void tapAnywhere();
    void drag();
    void pinch();
    void type();
    void linger();
    void leaveAndReturn();

    std::mt19937 dice_;
    /// How often each control was tapped, by its name.
    std::map<std::string, int> taps_;
    Lifecycle& lifecycle_;
};

} // namespace simmer::drive
