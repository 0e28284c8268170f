#pragma once

#include "ui/BaseView.h"

namespace simmer {

/// Asks a new player's age on two wheels, stores it, and tells the server whether others may see the player. Continue
/// dispatches kAgeGateDialogHideEvent.
class AgeGateView : public BaseView {
public:
    static Ref<AgeGateView> create();
    AgeGateView();

    void update(float dt) override;

private:
    /// A strip of the digits 9…1 0 1…9 behind a window.
    struct Wheel {
        Ref<Sprite> digits;
        /// The row in the window, from -9 to 9.
        int value = 0;
        /// In units a frame.
        float velocity = 0;

        float rowHeight() const;
    };

    struct Drag {
        Wheel* wheel;
        /// From the finger to the strip.
        float offset;
    };

    void buildWheel(Wheel& wheel, float windowX, float digitsX, float arrowsX);
    int dialledAge() const;
    bool isHeld(const Wheel& wheel) const { return drag_ && drag_->wheel == &wheel; }

    bool onTouchBegan(const Touch& touch);
    void onTouchMoved(const Touch& touch);
    void onTouchEnded();
    void arrowPressed(Wheel& wheel, int rows);
    void coast(Wheel& wheel);
    void spinnerPositionToAge(Wheel& wheel);
    /// A wheel that is held or still turning is left to find its row when its own time comes.
    void setSpinnerValue(int tens, int ones, bool animated);
    void changeAge();

    void animateContinueButton(const Action& action);
    void continueButtonPressed();

    Ref<Sprite> spinner_;
    Ref<Button> continueButton_;
    Wheel tens_;
    Wheel ones_;
    std::optional<Drag> drag_;
    /// The age when a wheel last came to rest, which the Continue button's look follows.
    int previousAge_ = 0;
};

} // namespace simmer
