#pragma once

#include "engine/Geometry.h"
#include "protocol/messages/CatalogueKinds.h"
#include "simulation/paths/PathNode.h"

#include <algorithm>
#include <array>

namespace simmer {

/// A floor tile, counted from the corner where the walls meet, or a wall slot: (-1, row) on the left wall and
/// (column, -1) on the right.
using Tile = PathNode;

namespace grid {

inline constexpr int kColumns = 23;
inline constexpr int kRows = 26;
inline constexpr Tile kNowhere{-1, -1};

/// The top corner of tile (0, 0) on the street, and half the size of a tile's diamond.
inline constexpr Vec2 kOrigin{1082, 1005};
inline constexpr float kHalfWidth = 32;
inline constexpr float kHalfHeight = 19;

/// How faint the furniture and the trees are while the walls or the floor are being worked on.
inline constexpr std::uint8_t kGhostOpacity = 50;

constexpr bool isFloor(Tile tile)
{
    return tile.x >= 0 && tile.y >= 0;
}

/// The slot that a pair addresses: the left wall's by row when x is negative, else the right wall's by column.
constexpr Tile wallSlotAt(Tile place)
{
    return place.x < 0 ? Tile{-1, place.y} : Tile{place.x, -1};
}

/// The floor tile in front of a wall slot.
constexpr Tile floorAt(Tile slot)
{
    return {std::max(slot.x, 0), std::max(slot.y, 0)};
}

/// One step in the direction of a facing.
constexpr Tile stepToward(RotationAngle facing)
{
    switch (facing) {
    case RotationAngle::PlusX:
        return {1, 0};
    case RotationAngle::MinusY:
        return {0, -1};
    case RotationAngle::MinusX:
        return {-1, 0};
    default:
        return {0, 1};
    }
}

/// The top corner of a tile's diamond.
inline Vec2 topOf(float x, float y)
{
    return {kOrigin.x - std::trunc((y - x) * kHalfWidth), kOrigin.y - std::trunc((y + x) * kHalfHeight)};
}

inline Vec2 topOf(Tile tile)
{
    return topOf(float(tile.x), float(tile.y));
}

/// The bottom corner of a tile's diamond, where whatever stands on it is anchored.
inline Vec2 footOf(Tile tile)
{
    return topOf(tile) - Vec2{0, 2 * kHalfHeight};
}

constexpr int floorZ(Tile tile)
{
    return (tile.x + 10) * (tile.y + 10);
}

constexpr int standingZ(Tile tile)
{
    return floorZ(tile) + 1;
}

/// One value for every tile and wall slot of the largest room. Records may name any place, so every access is checked.
template <class T>
class Slots {
public:
    /// A default value for a place that no room has.
    const T& get(Tile place) const { return holds(place) ? slots_[indexOf(place)] : none_; }
    void set(Tile place, T value)
    {
        if (holds(place))
            slots_[indexOf(place)] = std::move(value);
    }
    auto begin() const { return slots_.begin(); }
    auto end() const { return slots_.end(); }
    void clear() { slots_.fill(T{}); }

private:
    static bool holds(Tile place) { return (place.x >= 0 || place.y >= 0) && place.x < kColumns && place.y < kRows; }
    static std::size_t indexOf(Tile place)
    {
        return (std::max(place.x, -1) + 1) * (kRows + 1) + std::max(place.y, -1) + 1;
    }

    std::array<T, (kColumns + 1) * (kRows + 1)> slots_{};
    T none_{};
};

} // namespace grid

} // namespace simmer
