/*
 * Opens a menu next to the node that called it up and closes it again with a fade. Items are added
 * to the background and restacked each time; show() then puts the menu into the origin's scene,
 * places it and fades it in. Item taps and taps outside both end in hide(), which works once and
 * removes the node after the fade. Subclasses join in through showContent() and hideContent().
 */
#include "ui/menus/PopupView.h"

#include "engine/Stage.h"
#include "model/Utility.h"
#include "platform/AudioManager.h"

namespace simmer {
namespace {

constexpr float kItemGap = 12;
constexpr float kGapToButton = 10;
constexpr float kPhoneScale = 1.33f;

struct Placement {
    Vec2 side;
    Vec2 pivot;
};

// The side says where the menu lies from the button, and the pivot is the menu's corner that is
// pinned there. For PopupUpLeft the bottom right corner sits above the button, so the menu extends
// up and to the left.
Placement placementFor(PopupDirection direction)
{
    constexpr Vec2 kUp{0, 1};
    constexpr Vec2 kRight{1, 0};
    switch (direction) {
    case PopupUpLeft:
        return {kUp, anchor::kBottomRight};
    case PopupUpRight:
        return {kUp, anchor::kBottomLeft};
    case PopupLeftUp:
        return {-kRight, anchor::kBottomRight};
    case PopupLeftDown:
        return {-kRight, anchor::kTopRight};
    case PopupDownLeft:
        return {-kUp, anchor::kTopRight};
    case PopupDownRight:
        return {-kUp, anchor::kTopLeft};
    case PopupRightUp:
        return {kRight, anchor::kBottomLeft};
    case PopupRightDown:
        return {kRight, anchor::kTopLeft};
    }
    return {{}, anchor::kCenter};
}

} // namespace

Ref<PopupView> PopupView::create(const Picture& background)
{
    return make<PopupView>(background);
}

PopupView::PopupView(const Picture& background) : background_(addPicture(this, background)) {}

Ref<Button> PopupView::addItem(const Picture& normal, Callback action)
{
    return addItem(normal, pressedVariant(normal), std::move(action));
}

Ref<Button> PopupView::addItem(const Picture& normal, const Picture& pressed, Callback action)
{
    auto item = place(background_, Button::create(normal, pressed), {}, anchor::kTop);
    onTap(item, [this, action = std::move(action)] { itemButtonPressed(action); });
    items_.push_back(item);
    layOutItems();
    return item;
}

void PopupView::itemButtonPressed(const Callback& action)
{
    // The action runs while the menu is still in place. If it hides the menu itself, the call
    // below has no effect.
    if (action)
        action();
    hide();
}

void PopupView::layOutItems()
{
    // Starts one gap short because the loop adds a gap per item. Three items 40 high give 3 * 52 -
    // 12 = 144, so their top edges lie at +72, +20 and -32 from the centre.
    float column = -kItemGap;
    for (const auto& item : items_)
        column += item->height() + kItemGap;
    Vec2 top = background_->size().center() + Vec2{0, column / 2};
    for (const auto& item : items_) {
        item->setPosition(top);
        top.y -= item->height() + kItemGap;
    }
}

void PopupView::show(Node* origin, PopupDirection direction)
{
    Scene* scene = origin ? origin->scene() : nullptr;
    // A menu that already has a parent is not shown a second time.
    if (!scene || parent())
        return;
    overlay_ = addTouchBlocker(this, Stage::get().designSize(), {}, anchor::kBottomLeft, -1);
    onTap(
        overlay_, [this] { overlayButtonPressed(); }, Click::Silent);
    // Catches taps on the menu between its items, which would otherwise reach the overlay and
    // close it.
    addTouchBlocker(background_, background_->size(), {}, anchor::kBottomLeft, -1);
    if (Utility::IsPhoneSizeDevice())
        background_->setScale(kPhoneScale);
    // Placement converts through world coordinates and reads the background's scale, so both the
    // scaling and this call must come first.
    scene->addChild(this, layer::kDialogs);
    placeBeside(origin, scene, direction);

    background_->runAction(act::fadeIn(kTransitionSeconds));
    for (const auto& item : items_)
        item->runAction(act::fadeIn(kTransitionSeconds));
    showContent();
    AudioManager::getInstance().PlaySoundEffect("Sounds/MenuPopup");
}

void PopupView::placeBeside(Node* origin, Scene* scene, PopupDirection direction)
{
    const auto [side, pivot] = placementFor(direction);
    // For a button 60 wide at scale 1.33 the horizontal reach is 30 * 1.33 + 10 = 49.9. The side
    // vector then zeroes one of the two axes.
    const Vec2 reach = origin->size().center() * background_->scale() + Vec2{kGapToButton, kGapToButton};
    const Vec2 middle = scene->toLocal(origin->toWorld(origin->size().center()));
    background_->setAnchor(pivot);
    background_->setPosition(middle + Vec2{side.x * reach.x, side.y * reach.y});

    // Only the left and bottom edges can be in the way.
    const Vec2 corner = background_->toWorld({});
    // A corner at x = -12 moves the menu 12 to the right; a positive coordinate gives 0 and moves
    // nothing.
    background_->setPosition(background_->position() - Vec2{std::min(corner.x, 0.0f), std::min(corner.y, 0.0f)});
}

void PopupView::hide()
{
    if (std::exchange(leaving_, true))
        return;
    setTouchesMuted(true);
    // The overlay is null if the menu was never shown.
    if (overlay_)
        std::exchange(overlay_, nullptr)->removeFromParent();
    fadeAway(background_);
    for (const auto& item : items_)
        fadeAway(item);
    // Removal waits until the fades started above have run.
    runAction(act::sequence({act::delay(kTransitionSeconds), act::removeSelf()}));
    hideContent();
}

} // namespace simmer
