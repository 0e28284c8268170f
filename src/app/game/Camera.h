#pragma once

#include "engine/Sprite.h"

namespace simmer {

/// Holds the street, on which the restaurant stands. Moving it pans and scaling it zooms; the street always covers the
/// screen.
class Camera : public Node {
public:
    static constexpr float kClosestZoom = 2;

    explicit Camera(Size screen);

    Sprite* street() const { return street_; }
    Sprite* trees() const { return trees_; }

    void panBy(Vec2 offset);
    void zoomTo(float scale);

private:
    void applyLocationConstraints();

    Size screen_;
    Ref<Sprite> street_;
    Ref<Sprite> trees_;
};

} // namespace simmer
