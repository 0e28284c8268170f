#pragma once

#include <compare>
#include <vector>

namespace simmer {

/// A column and a row.
struct PathNode {
    int x = 0;
    int y = 0;

    constexpr int getX() const { return x; }
    constexpr int getY() const { return y; }

    constexpr PathNode operator+(PathNode step) const { return {x + step.x, y + step.y}; }
    constexpr PathNode operator-(PathNode step) const { return {x - step.x, y - step.y}; }
    constexpr auto operator<=>(const PathNode&) const = default;
};

/// Side neighbours from start to goal, both included; empty when there is no way.
using Path = std::vector<PathNode>;

} // namespace simmer
