/*
 * Collects filled polygons as lists of points and draws them in the order they were added. Circles
 * and rectangles are reduced to polygons first, and opacity is applied at drawing time, so stored
 * colours stay as given.
 */
#include "engine/Shapes.h"

#include "engine/render/Canvas.h"

#include <numbers>

namespace simmer {

Ref<Shapes> Shapes::create()
{
    return make<Shapes>();
}

void Shapes::clear()
{
    fans_.clear();
}

void Shapes::fillPolygon(std::span<const Vec2> points, Rgba color)
{
    fans_.push_back({{points.begin(), points.end()}, color});
}

void Shapes::fillCircle(Vec2 center, float radius, int segments, Rgba color)
{
    std::vector<Vec2> points;
    for (int i = 0; i < segments; ++i) {
        // Divides the full turn evenly, so 4 segments give points at 0, 90, 180 and 270 degrees.
        // The first point is not repeated at the end.
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    fillPolygon(points, color);
}

void Shapes::fillRect(Rect rect, Rgba color)
{
    const Vec2 corners[] = {rect.origin(), {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}};
    fillPolygon(corners, color);
}

void Shapes::draw(Canvas& canvas, const Transform& toCanvas) const
{
    for (const Fan& fan : fans_)
        canvas.fillFan(fan.points, toCanvas, faded(fan.color, displayedOpacity()));
}

} // namespace simmer
