#pragma once

#include "engine/Sprite.h"

namespace simmer {

/// The small spinner. It is as large as its picture and anchored at its centre.
class ActivityIndicator : public Sprite {
public:
    static Ref<ActivityIndicator> create();
    ActivityIndicator();

    void update(float dt) override;

private:
    void showFrame();

    int frame_ = 0;
    float elapsed_ = 0;
};

/// A spinner that dims the whole screen and swallows every touch.
class BigActivityIndicator : public Node {
public:
    static Ref<BigActivityIndicator> create();
    BigActivityIndicator();

    /// On the running scene.
    void show();
    void hide();

private:
    static bool onSpinnerTouchBegan(const Touch&) { return true; }

    Ref<Node> dimmer_;
    Ref<Sprite> picture_;
};

} // namespace simmer
