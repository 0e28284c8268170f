/*
 * Finds what lies under a touch, tells whether a piece may go there, and puts it there. Floor
 * tiles count from 0, while column -1 and row -1 stand for the two walls. Callers go from
 * placeUnder to isFreeFor and then to putAt or install, neither of which checks the place again.
 * putAt moves an existing object, and install enters a new one in the world.
 */
#include "app/game/Placement.h"

#include "model/Player.h"
#include "platform/AudioManager.h"
#include "simulation/WorldController.h"

namespace simmer::placement {
namespace {

constexpr float kFlatDrop = 6;
constexpr float kWallpaperShift = 13;
constexpr float kWallObjectShift = 16;

WorldController& world()
{
    return WorldController::sharedController();
}

// Wall pieces are shifted along x, in opposite directions on the two walls: an ordinary one at
// (-1, 3) by 16 and at (3, -1) by -16, wallpaper by 13 and -13. Wallpaper and floor tiles also get
// a y offset of -6. Standing furniture stays at the foot of its tile.
Vec2 positionAt(const LocationObject& object, Tile place)
{
    const bool wallpaper = object.getObjectClass() == ObjectClass::Wallpaper;
    const bool flat = wallpaper || object.getObjectClass() == ObjectClass::FloorTile;
    const float shift = !object.hangsOnWall() ? 0 : wallpaper ? kWallpaperShift : kWallObjectShift;
    return grid::footOf(place) + Vec2{place.x < 0 ? shift : -shift, flat ? -kFlatDrop : 0};
}

// Wallpaper takes its depth from one step further out: in slot (-1, 4) that of (-2, 4), in (4, -1)
// that of (4, -2).
int zAt(const LocationObject& object, Tile place)
{
    // Wallpaper lies behind whatever hangs in its slot.
    if (object.getObjectClass() == ObjectClass::Wallpaper)
        return grid::standingZ({place.x - (place.x < 0), place.y - (place.y < 0)});
    const bool stands = !object.hangsOnWall() && object.getObjectClass() != ObjectClass::FloorTile;
    // Adds 1 for standing furniture, which keeps it in front of the floor tile at the same place.
    return grid::standingZ(place) + stands;
}

} // namespace

LocationObject* pickObject(const Touch& touch)
{
    const Player& shown = *world().getCurrentPlayer();
    const int lastColumn = shown.getRestaurantWidth() - 1;
    const int lastRow = shown.getRestaurantHeight() - 1;
    // Furniture is tested precisely and wall pieces are not.
    const auto isHit = [&](const LocationObject* object, bool precise) {
        return object && object->containsPoint(touch.location, precise);
    };

    // Goes from the highest row and column down, so the first hit is the one in front. The walls
    // are behind all furniture and come last.
    for (int y = lastRow; y >= 0; --y)
        for (int x = lastColumn; x >= 0; --x)
            if (LocationObject* object = world().getObjectAtTile(x, y); isHit(object, true))
                return object;
    for (int y = lastRow; y >= 0; --y)
        if (LocationObject* object = world().getObjectAtWall(-1, y); isHit(object, false))
            return object;
    for (int x = lastColumn; x >= 0; --x)
        if (LocationObject* object = world().getObjectAtWall(x, -1); isHit(object, false))
            return object;
    return nullptr;
}

Tile placeUnder(const Touch& touch, const LocationObject* object)
{
    return object && object->hangsOnWall() ? world().pickIsometricWall(&touch) : world().pickIsometricTile(&touch);
}

bool isFreeFor(const LocationObject& object, Tile place)
{
    const auto [x, y] = place;
    const std::uint32_t id = object.getDescriptor()->getID();
    switch (object.getObjectClass()) {
    case ObjectClass::Wallpaper:
        // The same wallpaper again is refused, so nobody pays for no change: over number 7 another
        // 7 can't go, but an 8 can. Floor tiles follow the same rule.
        return world().isWallEmpty(x, y, true) && world().getWallpaper(x, y) != id;
    case ObjectClass::FloorTile:
        return world().isTileEmpty(x, y, true) && world().getFloorTile(x, y) != id;
    default:
        return object.hangsOnWall() ? world().isWallEmpty(x, y) : world().isTileEmpty(x, y);
    }
}

void putAt(LocationObject& object, Tile place)
{
    object.setPosition(positionAt(object, place));
    object.setZ(zAt(object, place));
    object.setLocation(place.x, place.y);
    // Has to follow setLocation, since alignObject is given only the object and no place.
    world().alignObject(&object, false);
}

void install(const ObjectDescriptor& descriptor, Tile place)
{
    // Wallpaper and floor tiles are recorded as an id for their place, while other classes become
    // objects of their own.
    if (descriptor.getClass() == ObjectClass::Wallpaper)
        world().setWallpaper(place.x, place.y, descriptor.getID());
    else if (descriptor.getClass() == ObjectClass::FloorTile)
        world().setFloorTile(place.x, place.y, descriptor.getID());
    else
        world().placeObject(&descriptor, place.x, place.y, false);
    AudioManager::getInstance().PlaySoundEffect("Sounds/ObjectPlacing");
}

} // namespace simmer::placement
