/*
 * Turns touches into selecting, moving and buying furniture. It holds a selected object, which is
 * part of the restaurant, or a wanted one, which is only a preview, and the wanted one goes first.
 * A finger coming down may move the preview, dragging moves either, and lifting ends in a tap that
 * selects, arms the preview or buys it. Placement decides where a piece may go, and purchases
 * whether it can be paid for. A tutorial target, while set, limits what can be selected.
 */
#include "app/game/Hand.h"

#include "app/game/Placement.h"
#include "app/game/Purchases.h"
#include "model/Player.h"
#include "screens/restaurant/design/DesignView.h"
#include "simulation/WorldController.h"
#include "simulation/customers/CharactersController.h"
#include "simulation/objects/LocationObjectsFactory.h"
#include "simulation/overlays/ContextMenu.h"

namespace simmer {
namespace {

WorldController& world()
{
    return WorldController::sharedController();
}

/// Whether a tap on that place concerns the room. For something that hangs on a wall, missing the walls does too.
bool concernsRoom(Tile place, bool onWall)
{
    // The player whose restaurant is on screen, which on a visit is the neighbor and not
    // Player::getCurrentPlayer().
    const Player& shown = *world().getCurrentPlayer();
    return (onWall || grid::isFloor(place)) && place.x < shown.getRestaurantWidth() &&
           place.y < shown.getRestaurantHeight();
}

} // namespace

LocationObject* Hand::inHand() const
{
    return mayBeSelected(held()) ? held() : nullptr;
}

// Selecting a placed object drops the wanted one, but null returns before that and leaves it in
// hand. press relies on this when it clears the selection while moving a wanted piece. Since a
// selected target returns at the top, onTargetSelected is not called again for it.
void Hand::selectObject(LocationObject* object)
{
    if (tutorialTarget_ && tutorialTarget_.get() == selected_.get())
        return;
    dropSelection();
    selected_ = object;
    if (!object)
        return ContextMenu::Instance().hideMenu();

    object->setSelected(true);
    dropWanted();
    if (DesignView::isActive())
        DesignView::getInstance()->pushOut(true);
    if (object == tutorialTarget_ && onTargetSelected)
        onTargetSelected();
}

void Hand::dropSelection()
{
    if (const auto object = std::exchange(selected_, nullptr))
        object->setSelected(false);
}

void Hand::take(const ObjectDescriptor& descriptor)
{
    dropWanted();
    wanted_ = LocationObjectsFactory::sharedFactory().objectFromDescriptor(&descriptor);
    // The factory gave nothing, and the hand is left without a wanted piece.
    if (!wanted_)
        return;
    wanted_->setDesignMode(true);
    wanted_->setSelected(true);
    wanted_->setVisible(false);
    // The preview is only drawn with the world and is not entered on a tile. Buying installs a new
    // object made from its descriptor.
    world().getNodesAnchor()->addChild(wanted_);
}

void Hand::dropWanted()
{
    if (const auto object = std::exchange(wanted_, nullptr))
        object->removeFromParent();
}

bool Hand::needsGhostMode() const
{
    const LocationObject* object = held();
    return object && (object->hangsOnWall() || object->getObjectClass() == ObjectClass::FloorTile) &&
           world().isOurRestaurant();
}

// Returning true makes Gestures drag instead of pan. A selected object must be touched itself,
// whereas a wanted one is held by a touch anywhere, even where it can't stand. On a visit nothing
// is held, so a finger pans.
bool Hand::press(const Touch& touch)
{
    if (!world().isOurRestaurant())
        return false;
    LocationObject* object = inHand();
    if (!object) {
        selectObject(nullptr);
        return false;
    }
    if (object != wanted_)
        return placement::pickObject(touch) == object;

    // A tall piece covers other tiles, and a touch on it must not move it there.
    const bool onItself = !object->hangsOnWall() && object->containsPoint(touch.location, true);
    const Tile place = onItself ? object->getLocation() : placement::placeUnder(touch, object);
    if (placement::isFreeFor(*object, place)) {
        moveWanted(place);
        selectObject(nullptr);
    }
    return true;
}

void Hand::drag(const Touch& touch)
{
    LocationObject* object = held();
    if (!object || !editingAllowed_ || !world().isOurRestaurant())
        return;
    const Tile place = placement::placeUnder(touch, object);
    if (!placement::isFreeFor(*object, place) || !object->canMove())
        return;

    // Worked out before the object gets its new location. Several moves within one tile then don't
    // recompute the paths each time.
    const bool moves = place != object->getLocation();
    if (object == wanted_) {
        moveWanted(place);
    } else {
        // putAt changes only the object itself, so the world must be told separately that a placed
        // one has moved.
        world().moveObject(object, place.x, place.y);
        placement::putAt(*object, place);
    }
    if (moves)
        CharactersController::sharedController().updatePaths();
}

void Hand::moveWanted(Tile place)
{
    wanted_->setVisible(true);
    // A new place disarms the piece. If it is armed at (2, 3) and the player taps a free (2, 4),
    // the finger coming down moves and disarms it, and lifting only arms it again, so buying takes
    // another tap.
    if (place != wanted_->getLocation())
        wanted_->setReadyToBuy(false);
    placement::putAt(*wanted_, place);
}

void Hand::tap(const Touch& touch, bool dragging)
{
    const LocationObject* object = inHand();
    LocationObject* touched = placement::pickObject(touch);
    if (!mayBeSelected(touched))
        touched = nullptr;
    // A tall piece can be hit above another tile, so its own tile counts and not the one under the
    // finger.
    const Tile place = touched ? touched->getLocation() : placement::placeUnder(touch, object);

    if (!touched && !concernsRoom(place, object && object->hangsOnWall())) {
        // Outside the room, a tap lets go of a selected object but leaves a wanted one in hand.
        if (object == selected_)
            selectObject(nullptr);
    } else if (!wanted_ || !wanted_->isVisible() || !world().isOurRestaurant()) {
        tapToSelect(touch, place, touched, dragging);
    } else if (!wanted_->isReadyToBuy()) {
        wanted_->setReadyToBuy(true);
    } else if (place == wanted_->getLocation() || wanted_->containsPoint(touch.location, true)) {
        // An armed piece is bought only by a tap on it or its place. A tap elsewhere in the room
        // does nothing here.
        buyWanted();
    }
}

// Tapping the selected object again puts it to work: a table anywhere, an appliance only at home.
// Otherwise the tap selects what it hit or, with nothing there, clears the selection.
void Hand::tapToSelect(const Touch& touch, Tile place, LocationObject* touched, bool dragging)
{
    LocationObject* onTile = world().getObjectAtTile(place.x, place.y);
    if (onTile && onTile == selected_) {
        const ObjectClass kind = onTile->getObjectClass();
        if (kind == ObjectClass::Table || (isAppliance(kind) && world().isOurRestaurant()))
            onTile->performAction();
    } else if (const LocationObject* object = inHand()) {
        // A drag that ends over another object must not select that one.
        if (!dragging && touched != object)
            selectObject(touched);
    } else if (world().isGhostMode()) {
        selectObject(nullptr);
    } else if (onTile && mayBeSelected(onTile)) {
        selectObject(onTile);
    } else {
        // With nothing in hand and nothing to select on the floor, the walls are tried last. An
        // empty slot gives null, which also hides the context menu.
        const Tile slot = world().pickIsometricWall(&touch);
        LocationObject* onWall = world().getObjectAtWall(slot.x, slot.y);
        selectObject(mayBeSelected(onWall) ? onWall : nullptr);
    }
}

void Hand::buyWanted()
{
    const Ref<LocationObject> piece = wanted_;
    const ObjectDescriptor& descriptor = *piece->getDescriptor();
    const purchases::Payment payment = purchases::payFor(*piece);
    // The piece stays visible and armed, so the next tap on it tries to pay again.
    if (payment == purchases::Payment::Refused)
        return;

    // The piece stays in hand, unseen, for the next one.
    piece->setVisible(false);
    piece->setReadyToBuy(false);
    if (DesignView::isActive())
        DesignView::getInstance()->objectPlaced();
    placement::install(descriptor, piece->getLocation());

    if (payment == purchases::Payment::Bought) {
        // Only a purchase earns a reward, not a copy from storage. After a purchase the piece
        // stays in hand even when this was the last one wanted.
        purchases::reward(*piece);
    } else if (!purchases::isAvailable(descriptor)) {
        dropWanted();
        if (onRanOut)
            onRanOut();
    }
}

} // namespace simmer
