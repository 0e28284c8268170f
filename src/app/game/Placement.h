#pragma once

#include "simulation/objects/LocationObject.h"

/// Where things are, and where they may go, in the restaurant on screen.
namespace simmer::placement {

/// The frontmost placed object under a touch, or null.
LocationObject* pickObject(const Touch& touch);

/// The wall slot under a touch for an object that hangs on a wall; the floor tile for any other, and for none.
Tile placeUnder(const Touch& touch, const LocationObject* object);

/// Wallpaper and floor go under whatever is there, but not over their like.
bool isFreeFor(const LocationObject& object, Tile place);

/// Moves and turns an object in hand. The world's index is the caller's business.
void putAt(LocationObject& object, Tile place);

/// Makes a new one of these a part of the restaurant.
void install(const ObjectDescriptor& descriptor, Tile place);

} // namespace simmer::placement
