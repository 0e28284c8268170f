#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// Design units, y up, origin at the lower left.
namespace simmer {

struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const { return std::sqrt(x * x + y * y); }
    float distanceTo(Vec2 other) const { return (*this - other).length(); }

    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    Vec2 center() const { return {width / 2, height / 2}; }
    Size operator*(float factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect of(Vec2 origin, Size size) { return {origin.x, origin.y, size.width, size.height}; }

    Vec2 origin() const { return {x, y}; }
    Size size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    float right() const { return x + width; }
    float top() const { return y + height; }

    /// The edges count as inside.
    bool contains(Vec2 point) const { return point.x >= x && point.x <= right() && point.y >= y && point.y <= top(); }
    bool intersects(const Rect& other) const
    {
        return other.x <= right() && x <= other.right() && other.y <= top() && y <= other.top();
    }
    Rect united(const Rect& other) const
    {
        const float left = std::min(x, other.x);
        const float bottom = std::min(y, other.y);
        return {left, bottom, std::max(right(), other.right()) - left, std::max(top(), other.top()) - bottom};
    }
    /// Without width or height when the two do not overlap.
    Rect intersected(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// Takes points from one space to another: p' = origin + p.x * xAxis + p.y * yAxis.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    Vec2 applyToOffset(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
    Vec2 apply(Vec2 point) const { return origin + applyToOffset(point); }
    /// The upright rectangle around the transformed one.
    Rect apply(const Rect& rect) const;
    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const
    {
        return {applyToOffset(inner.xAxis), applyToOffset(inner.yAxis), apply(inner.origin)};
    }
    /// A transform that has collapsed to nothing takes every point far away.
    Transform inverse() const;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    bool operator==(const Color&) const = default;
};

/// A colour with straight alpha.
struct Rgba {
    Color color;
    std::uint8_t alpha = 255;

    bool operator==(const Rgba&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
} // namespace anchor

} // namespace simmer
