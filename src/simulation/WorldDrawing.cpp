// How the room is laid out on the street, and the way back from a touch to a tile.
#include "simulation/WorldController.h"

#include "model/Player.h"

namespace simmer {

namespace {

constexpr float kWallDrop = 25;
constexpr float kWallObjectShift = 16;
/// The room grows over the trees at this size.
constexpr int kTreelessWidth = 23;
constexpr int kTreelessHeight = 25;

// A wall slot has -1 in one coordinate and its index along the wall in the other, so the larger
// one is the index: {-1, 4} and {4, -1} both give 4.
int alongWall(Tile slot)
{
    return std::max(slot.x, slot.y);
}

int wallZ(Tile slot)
{
    return 80 + 8 * alongWall(slot);
}

// Grows faster than wallZ() and starts higher, so an object sorts above its own segment and the
// next one: in slot 3 it gets 118, against 104 for segment 3 and 112 for segment 4.
int wallObjectZ(Tile slot)
{
    return 91 + 9 * alongWall(slot);
}

/// The catalogue's picture, or the bare one where there is no such id or no such picture.
Ref<Sprite> surfaceSprite(std::uint32_t id, RotationAngle facing, const char* barePicture)
{
    // Id 0 stands for a bare surface and skips the catalogue. The callers use the result
    // unchecked, so a missing picture has to end in createOrEmpty() and not in null.
    if (const ObjectDescriptor* descriptor = id ? ObjectsDB::sharedDB().findDescriptor(id) : nullptr)
        if (auto sprite = Sprite::create(descriptor->getLocalSkinImage(facing)))
            return sprite;
    return Sprite::createOrEmpty(barePicture);
}

Ref<Sprite> floorSprite(Tile tile, std::uint32_t id)
{
    auto sprite = surfaceSprite(id, RotationAngle::PlusY, "Game/FloorTileEmpty.png");
    sprite->setAnchor(anchor::kTop);
    sprite->setPosition(grid::topOf(tile));
    sprite->setZ(grid::floorZ(tile));
    return sprite;
}

Ref<Sprite> wallSprite(Tile slot, std::uint32_t id)
{
    // Left wall slots are {-1, row} and right wall slots {column, -1}, so the sign of x tells the
    // walls apart. It also decides the facing and the anchor: left segments extend leftwards from
    // their position, right ones rightwards.
    const bool left = slot.x < 0;
    auto sprite = left ? surfaceSprite(id, RotationAngle::PlusX, "Game/WallTileEmptyLeft.png")
                       : surfaceSprite(id, RotationAngle::PlusY, "Game/WallTileEmptyRight.png");
    sprite->setAnchor(left ? anchor::kBottomRight : anchor::kBottomLeft);
    sprite->setPosition(grid::topOf(grid::floorAt(slot)) - Vec2{0, kWallDrop});
    sprite->setZ(wallZ(slot));
    return sprite;
}

} // namespace

void WorldController::buildLocation()
{
    updateLeftWall();
    updateRightWall();
    updateFloor();
    updateObjects();
    updateTrees();
}

// Leaves the objects and index_ as they are, unlike buildLocation(), and redraws only the surfaces
// and the trees.
void WorldController::updateRestaurantExpand()
{
    updateFloor();
    updateLeftWall();
    updateRightWall();
    updateTrees();
}

void WorldController::updateFloor()
{
    // Covers the whole grid and not just width() by height(), so that redraw() also clears tiles
    // drawn for a larger room.
    for (int x = 0; x < grid::kColumns; ++x)
        for (int y = 0; y < grid::kRows; ++y)
            redraw({x, y});
}

void WorldController::updateLeftWall()
{
    for (int row = 0; row < grid::kRows; ++row)
        redraw({-1, row});
}

void WorldController::updateRightWall()
{
    for (int column = 0; column < grid::kColumns; ++column)
        redraw({column, -1});
}

void WorldController::redraw(Tile place)
{
    if (!worldNode_)
        return;
    // The world node owns the sprites and surfaces_ refers to them weakly, so the old one must be
    // detached here before its entry is overwritten, or it would stay on screen with nothing
    // pointing to it.
    if (Node* old = surfaces_.get(place))
        old->removeFromParent();
    // Stays null for a place outside the room, which empties the entry in surfaces_ and makes
    // pickIsometricWall() miss there.
    Ref<Sprite> sprite;
    if (isInside(place))
        sprite = grid::isFloor(place) ? floorSprite(place, getFloorTile(place.x, place.y))
                                      : wallSprite(place, getWallpaper(place.x, place.y));
    worldNode_->addChild(sprite);
    surfaces_.set(place, sprite);
}

void WorldController::updateObjects()
{
    // settle() only adds entries, so the index has to be emptied first, or objects that have moved
    // or gone would still occupy their old places.
    index_.clear();
    for (const auto& object : objects())
        settle(*object);
}

void WorldController::settle(LocationObject& object)
{
    const Tile place = object.getLocation();
    // An object outside the room is hidden and kept out of index_, so it blocks neither tiles nor
    // paths, though it remains in the player's list.
    object.setVisible(isInside(place));
    if (!isInside(place))
        return;
    index_.set(place, &object);
    if (grid::isFloor(place)) {
        object.setPosition(grid::footOf(place));
        object.setZ(grid::standingZ(place));
    } else {
        const Tile slot = grid::wallSlotAt(place);
        object.setPosition(grid::footOf(slot) + Vec2{slot.x < 0 ? kWallObjectShift : -kWallObjectShift, 0});
        object.setZ(wallObjectZ(slot));
    }
}

void WorldController::updateTrees()
{
    // The trees go only when both sides have reached their limit: a room of 23 by 24 still shows
    // them, one of 23 by 25 doesn't.
    if (treesNode_)
        treesNode_->setVisible(width() < kTreelessWidth || height() < kTreelessHeight);
}

void WorldController::setFloorTile(int x, int y, std::uint32_t id)
{
    if (!shown_ || !grid::isFloor({x, y}))
        return;
    // The player's record must change first, because redraw() reads the id back from it.
    shown_->setFloorTile(x, y, id);
    redraw({x, y});
}

void WorldController::setWallpaper(int x, int y, std::uint32_t id)
{
    if (!shown_)
        return;
    shown_->setWallpaper(x, y, id);
    redraw(grid::wallSlotAt({x, y}));
}

std::uint32_t WorldController::getFloorTile(int x, int y) const
{
    return shown_ ? shown_->getFloorTile(x, y) : 0;
}

std::uint32_t WorldController::getWallpaper(int x, int y) const
{
    return shown_ ? shown_->getWallpaper(x, y) : 0;
}

void WorldController::setGhostMode(bool on)
{
    // Nothing is touched when the mode stays the same, so repeated calls cost nothing.
    if (std::exchange(ghostMode_, on) == on)
        return;
    for (const auto& object : objects())
        if (!object->hangsOnWall())
            object->setGhostMode(on);
    if (treesNode_)
        treesNode_->setOpacity(on ? grid::kGhostOpacity : 255);
}

void WorldController::setAllObjectsVisible(bool visible)
{
    // Showing everything still leaves objects outside the room hidden, which keeps the rule that
    // settle() sets up.
    for (const auto& object : objects())
        if (!object->hangsOnWall())
            object->setVisible(visible && isInside(object->getLocation()));
}

void WorldController::setObjectVisibleByName(std::string_view name)
{
    // Can bring back a single object after setAllObjectsVisible(false). An unknown name does
    // nothing.
    if (LocationObject* object = getObjectByName(name))
        object->setVisible(isInside(object->getLocation()));
}

Tile WorldController::screenToCartesian(Vec2 worldPoint) const
{
    if (!worldNode_)
        return grid::kNowhere;
    // Stretch the diamonds into squares and turn them by 45 degrees. Truncating gives the points just outside the two
    // upper edges to the first row and column.
    constexpr float kCos45 = 0.7071f;
    constexpr float kStretch = 1.6842105f;
    // After the stretch, a diamond 64 wide and 38 high is a square with a diagonal of 64 and this
    // side. The offset (32, -38) gives across 22.6 and up -45.3, hence 67.9 / 45.25 and 22.6 /
    // 45.25, which truncate to tile {1, 0}. The result isn't limited to the room, so callers must
    // check it.
    constexpr float kSide = 45.254833f;
    const Vec2 offset = worldNode_->toLocal(worldPoint) - grid::kOrigin;
    const float across = std::trunc(offset.x) * kCos45;
    const float up = std::trunc(offset.y) * kStretch * kCos45;
    return {int((across - up) / kSide), int(-(across + up) / kSide)};
}

Tile WorldController::pickIsometricTile(const Touch* touch) const
{
    return touch ? screenToCartesian(touch->location) : grid::kNowhere;
}

Tile WorldController::pickIsometricWall(const Touch* touch) const
{
    if (!touch || !worldNode_)
        return grid::kNowhere;
    // The horizontal distance from the corner alone picks the slot: 2.5 half-widths to the left
    // gives {-1, 2}. The height of the touch is tested below, in the segment's own coordinates, so
    // a touch above or below the picture is a miss.
    const int fromCorner = int(worldNode_->toLocal(touch->location).x - grid::kOrigin.x);
    const int index = std::abs(fromCorner) / int(grid::kHalfWidth);
    const Tile slot = fromCorner < 0 ? Tile{-1, index} : Tile{index, -1};
    const Node* segment = surfaces_.get(slot);
    return segment && Rect::of({}, segment->size()).contains(segment->toLocal(touch->location)) ? slot : grid::kNowhere;
}

} // namespace simmer
