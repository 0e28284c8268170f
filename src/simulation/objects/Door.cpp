#include "simulation/objects/Door.h"

#include "simulation/WorldController.h"
#include "simulation/customers/CharactersController.h"

namespace simmer {

namespace {

/// An open door is twice as wide as its doorway, which lies in the half away from the room's back corner.
constexpr Vec2 kOpenAnchorLeftWall{0.25f, 0};
constexpr Vec2 kOpenAnchorRightWall{0.75f, 0};

} // namespace

std::string Door::getPathForAngle(RotationAngle angle) const
{
    // The four pictures of a door are: closed right, closed left, open right, open left.
    using enum RotationAngle;
    const bool left = angle == PlusX || angle == MinusX;
    const RotationAngle picture = open_ ? (left ? MinusX : MinusY) : (left ? PlusX : PlusY);
    return LocationObject::getPathForAngle(picture);
}

bool Door::canBeSold() const
{
    return WorldController::sharedController().getAllDoors().size() > 1;
}

void Door::update(float dt)
{
    LocationObject::update(dt);
    const Tile inside = getFloorTile();
    const bool open = CharactersController::sharedController().hasCharactersAtPoint(inside.x, inside.y);
    if (std::exchange(open_, open) != open)
        updateSkin();
    if (open)
        getSkin()->setAnchor(getAngle() == RotationAngle::MinusX ? kOpenAnchorLeftWall : kOpenAnchorRightWall);
}

} // namespace simmer
