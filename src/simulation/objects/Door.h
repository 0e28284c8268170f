#pragma once

#include "simulation/objects/LocationObject.h"

namespace simmer {

/// Where customers come and go; open while one passes. A restaurant keeps its last door.
class Door : public LocationObjectOf<Door> {
public:
    using LocationObjectOf::LocationObjectOf;

    /// The tile just inside.
    Tile getFloorTile() const { return grid::floorAt(getLocation()); }
    bool isOpen() const { return open_; }

    std::string getPathForAngle(RotationAngle angle) const override;
    bool canRotate() const override { return false; }
    bool canBeSold() const override;
    bool canBeStored() const override { return canBeSold(); }
    void update(float dt) override;

private:
    bool open_ = false;
};

} // namespace simmer
