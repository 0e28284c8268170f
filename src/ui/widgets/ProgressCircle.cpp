/*
 * Draws a pie as one polygon, made of the centre and 32 points on the rim, and redraws it for each
 * new progress. The radius is at least 1, and the centre lies at (radius, radius) in the node.
 */
#include "ui/widgets/ProgressCircle.h"

#include <array>
#include <numbers>

namespace simmer {
namespace {

constexpr int kSegments = 32;
constexpr float kRadiansPerDegree = 3.14f / 180;

} // namespace

Ref<ProgressCircle> ProgressCircle::create(float radius, float startDegrees, Rgba color)
{
    return make<ProgressCircle>(radius, startDegrees, color);
}

ProgressCircle::ProgressCircle(float radius, float startDegrees, Rgba color)
    : radius_(std::max(1.0f, radius)), startDegrees_(startDegrees), fill_(color), shapes_(Shapes::create())
{
    Node::setAnchor(anchor::kCenter);
    addChild(shapes_);
    shapes_->fillCircle({radius_, radius_}, radius_, kSegments, fill_);
}

void ProgressCircle::setProgress(float progress)
{
    progress_ = std::clamp(progress, 0.0f, 1.0f);
    const Vec2 center{radius_, radius_};
    // At progress 0.5 the step is 5.625 degrees; at 0 all rim points coincide and the pie has no
    // area.
    const float step = 2 * std::numbers::pi_v<float> * progress_ / kSegments;
    std::array<Vec2, kSegments + 1> outline{center};
    for (int i = 0; i < kSegments; ++i) {
        const float angle = startDegrees_ * kRadiansPerDegree + static_cast<float>(i) * step;
        // The negated sine turns growing angles clockwise, as y points up: -90 degrees gives (0,
        // 1), the top.
        outline[i + 1] = center + Vec2{std::cos(angle), -std::sin(angle)} * radius_;
    }
    shapes_->clear();
    shapes_->fillPolygon(outline, fill_);
}

} // namespace simmer
