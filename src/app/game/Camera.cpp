/*
 * Shows the street and keeps its picture over the whole screen however it is moved or scaled.
 * Panning and zooming first apply what was asked and then let applyLocationConstraints() pull
 * scale and position back into range.
 */
#include "app/game/Camera.h"

#include "ui/Builders.h"

namespace simmer {
namespace {

constexpr Rect kStreetPart{0, 366, 2048, 1682};
constexpr int kTreesZ = 99999;
constexpr float kFullHeight = 768;
constexpr float kDropPerMissingUnit = 0.25f;

/// Where a picture `length` long may have its middle and still cover `screen`.
float covering(float middle, float length, float screen)
{
    // A picture 2048 long on a screen of 1024 may have its middle from 0 to 1024, so 1200 becomes
    // 1024.
    return std::max(std::min(middle, length / 2), screen - length / 2);
}

} // namespace

Camera::Camera(Size screen) : screen_(screen), street_(Sprite::createOrEmpty("Game/Street.jpg"))
{
    street_->setTextureRect(kStreetPart);
    street_->setCascadeColor(true);
    addChild(street_);
    trees_ = addPicture(street_, "Game/StreetTrees.png", {}, anchor::kBottomLeft);
    trees_->setZ(kTreesZ);

    Node::setCascadeColor(true);
    // On a low screen the kitchen would start under the heads-up display.
    const float missingHeight = std::max(0.0f, kFullHeight - screen.height);
    // A screen 640 high lacks 128 units and starts 32 lower, as far as the constraints allow.
    Node::setPosition(screen.center() - Vec2{0, missingHeight * kDropPerMissingUnit});
    applyLocationConstraints();
}

void Camera::panBy(Vec2 offset)
{
    setPosition(position() + offset);
    applyLocationConstraints();
}

void Camera::zoomTo(float scale)
{
    setScale(scale);
    applyLocationConstraints();
}

void Camera::applyLocationConstraints()
{
    // The smallest scale at which both sides still cover: for 1024x768 it is 0.5, set by the
    // width. The scale is settled first because the range of positions depends on the scaled size.
    const float farthest = std::max(screen_.width / kStreetPart.width, screen_.height / kStreetPart.height);
    setScale(std::max(std::min(scale(), kClosestZoom), farthest));
    const Size street = kStreetPart.size() * scale();
    Node::setPosition(
        {covering(position().x, street.width, screen_.width), covering(position().y, street.height, screen_.height)});
}

} // namespace simmer
