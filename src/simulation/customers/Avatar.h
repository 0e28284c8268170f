#pragma once

#include "engine/Sprite.h"
#include "simulation/Grid.h"

namespace simmer {

/// The owner's figure behind a cash desk.
class Avatar : public Node {
public:
    static Ref<Avatar> create(unsigned avatarId);
    explicit Avatar(unsigned avatarId);

    unsigned getAvatarID() const { return avatarId_; }
    RotationAngle getAngle() const { return angle_; }
    void setAngle(RotationAngle angle);
    Tile getLocation() const { return location_; }
    /// Stands the figure on that tile.
    void setLocation(Tile tile);

private:
    void updateSprite();

    unsigned avatarId_;
    RotationAngle angle_ = RotationAngle::PlusY;
    Tile location_;
    Ref<Sprite> sprite_;
};

} // namespace simmer
