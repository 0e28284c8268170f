/*
 * Works out rectangle overlaps, the bounds of transformed rectangles and the way back through a
 * transform.
 */
#include "engine/Geometry.h"

namespace simmer {

Rect Rect::intersected(const Rect& other) const
{
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
            std::max(0.f, std::min(top(), other.top()) - bottom)};
}

Rect Transform::apply(const Rect& rect) const
{
    const Vec2 corner = apply(rect.origin());
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    // Each negative part of an edge pulls the corner back: a 2 by 1 rectangle at 0,0 turned a
    // quarter left gets x -1, y 0, width 1, height 2.
    return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
            corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const
{
    constexpr float kFarAway = -1e9f;
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // With no way back, zero axes send all points to one far spot.
    if (determinant == 0)
        return {{}, {}, {kFarAway, kFarAway}};
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    result.origin = -result.applyToOffset(origin);
    return result;
}

} // namespace simmer
