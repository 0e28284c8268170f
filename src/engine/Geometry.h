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
    bool operator==(const Rect&) const = default;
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
