#pragma once

#include "simulation/objects/LocationObject.h"

// The kinds that keep no state of their own.
namespace simmer {

class Chair : public LocationObjectOf<Chair> {
public:
    using LocationObjectOf::LocationObjectOf;

    bool canMove() const override { return !isReserved(); }
};

class FloorDecoration : public LocationObjectOf<FloorDecoration> {
public:
    using LocationObjectOf::LocationObjectOf;
};

class WallDecoration : public LocationObjectOf<WallDecoration> {
public:
    using LocationObjectOf::LocationObjectOf;

    bool canRotate() const override { return false; }
};

/// Only the piece in the build mode's hand; a laid floor is an id in the player's grid.
class FloorTile : public LocationObjectOf<FloorTile> {
public:
    using LocationObjectOf::LocationObjectOf;
};

/// Like a floor tile, only the piece in hand.
class Wallpaper : public LocationObjectOf<Wallpaper> {
public:
    using LocationObjectOf::LocationObjectOf;
};

} // namespace simmer
