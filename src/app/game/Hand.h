#pragma once

#include "simulation/objects/LocationObject.h"

#include <functional>

namespace simmer {

/// What the player holds: a placed object that is selected, or a wanted one, taken from build mode and not paid for
/// yet. Taps select, arm and buy; drags move.
class Hand {
public:
    /// The tutorial's object has been selected.
    std::function<void()> onTargetSelected;
    /// The last stored copy of something that is not for sale has been placed, and the hand is empty.
    std::function<void()> onRanOut;

    LocationObject* selected() const { return selected_; }
    LocationObject* wanted() const { return wanted_; }

    /// Null selects nothing.
    void selectObject(LocationObject* object);
    /// Lets go even of the tutorial's object, and leaves the action bar as it is.
    void dropSelection();

    /// The new wanted object stays hidden until it is first put somewhere.
    void take(const ObjectDescriptor& descriptor);
    void dropWanted();

    /// While set, nothing else can be selected, and this cannot be deselected.
    void setTutorialTarget(LocationObject* target) { tutorialTarget_ = target; }
    void setEditingAllowed(bool allowed) { editingAllowed_ = allowed; }

    /// Whether the furniture should fade, because what is held belongs on the walls or the floor.
    bool needsGhostMode() const;

    /// A single finger has come down. Returns whether it has hold of the object in hand.
    bool press(const Touch& touch);
    void drag(const Touch& touch);
    void tap(const Touch& touch, bool dragging);

private:
    LocationObject* held() const { return wanted_ ? wanted_ : selected_; }
    /// held(), unless the tutorial wants another.
    LocationObject* inHand() const;
    bool mayBeSelected(const LocationObject* object) const { return !tutorialTarget_ || object == tutorialTarget_; }

    void moveWanted(Tile place);
    void tapToSelect(const Touch& touch, Tile place, LocationObject* touched, bool dragging);
    void buyWanted();

    Ref<LocationObject> selected_;
    Ref<LocationObject> wanted_;
    Weak<LocationObject> tutorialTarget_;
    bool editingAllowed_ = true;
};

} // namespace simmer
