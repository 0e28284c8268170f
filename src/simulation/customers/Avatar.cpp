/*
 * Shows a figure whose picture depends on its id and facing. A new facing replaces the sprite,
 * while a new tile only moves the node that carries it and sets its depth.
 */
#include "simulation/customers/Avatar.h"

#include <fmt/format.h>

namespace simmer {

Ref<Avatar> Avatar::create(unsigned avatarId)
{
    return make<Avatar>(avatarId);
}

Avatar::Avatar(unsigned avatarId) : avatarId_(avatarId)
{
    setCascadeColor(true);
    updateSprite();
}

void Avatar::setAngle(RotationAngle angle)
{
    if (std::exchange(angle_, angle) != angle)
        updateSprite();
}

void Avatar::setLocation(Tile tile)
{
    location_ = tile;
    setPosition(grid::footOf(tile));
    setZ(grid::standingZ(tile));
}

void Avatar::updateSprite()
{
    if (sprite_)
        sprite_->removeFromParent();
    sprite_ = Sprite::createOrEmpty(fmt::format("Avatars/Avatar{}_{}.png", avatarId_, int(angle_)));
    sprite_->setAnchor(anchor::kBottom);
    addChild(sprite_);
}

} // namespace simmer
