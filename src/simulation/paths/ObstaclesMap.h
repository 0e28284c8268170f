#pragma once

#include "simulation/paths/PathNode.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace simmer {

/// Which tiles of a grid can be walked on. All are blocked at first, and so is everything outside.
class ObstaclesMap {
public:
    ObstaclesMap(int width, int height)
        : width_(std::max(width, 0)), height_(std::max(height, 0)), walkable_(std::size_t(width_) * height_)
    {}

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

    bool isTileEmpty(int x, int y) const { return contains(x, y) && walkable_[x * height_ + y]; }
    void setTile(int x, int y, bool walkable)
    {
        if (contains(x, y))
            walkable_[x * height_ + y] = walkable;
    }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> walkable_;
};

} // namespace simmer
