// What a selected object shows and offers: its pulse, its overlays, and the row of store, rotate and sell.
#include "simulation/objects/LocationObject.h"

#include "engine/Label.h"
#include "model/Player.h"
#include "model/Utility.h"
#include "platform/AudioManager.h"
#include "simulation/WorldController.h"
#include "simulation/WorldPresenter.h"
#include "simulation/overlays/ContextMenu.h"

namespace simmer {

namespace {

constexpr Color kPulseColor{128, 128, 128};
constexpr float kPulseSeconds = 0.5f;
constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.1f;

constexpr std::string_view kTitleOverlay = "title";
constexpr float kTitleGap = 10;
constexpr Vec2 kStatusPosition{0, 12};
constexpr float kStatusScale = 9.0f / 11;
constexpr Vec2 kTimerFillPosition{6, 6};
// Slightly below 1, so that a job counts as done even if rounding leaves its progress just short.
constexpr float kTimerFull = 0.9999f;

constexpr std::string_view kHintOverlay = "hint";
constexpr Vec2 kHintOffset{0, 19};
constexpr float kHintMargin = 10;
constexpr float kHintScale = 0.8f;
constexpr Color kHintColor{255, 147, 7};

constexpr float kOverlayScaleOnPhones = 1.25f;

void click()
{
    AudioManager::getInstance().PlaySoundEffect("Sounds/Button");
}

// Unlike barHandler, this one sounds on release, so a touch that never ends on the button neither
// clicks nor acts.
Widget::TouchHandler clickOnRelease(std::function<void()> action)
{
    return [action = std::move(action)](Widget&, TouchPhase phase) {
        if (phase != TouchPhase::Ended)
            return;
        click();
        action();
    };
}

void fitToDevice(Node& overlay)
{
    if (Utility::IsPhoneSizeDevice())
        overlay.setScale(kOverlayScaleOnPhones);
}

/// What a picture carries, such as the dish on a counter, counts as part of it.
bool coversPoint(const Sprite& picture, Vec2 point)
{
    // Children that are not sprites are skipped, and a hidden sprite takes everything below it out
    // of the test.
    const auto childCovers = [point](const Ref<Node>& child) {
        const auto* carried = dynamic_cast<const Sprite*>(child.get());
        return carried && carried->isVisible() && coversPoint(*carried, point);
    };
    return picture.isOpaqueAt(picture.toLocal(point)) || std::ranges::any_of(picture.children(), childCovers);
}

Ref<Label> addStatusLabel(Node& overlay)
{
    auto label = Label::create("Fonts/grotesk_stroke22.fnt", "");
    label->setScale(kStatusScale);
    label->setAnchor(anchor::kBottom);
    label->setPosition(kStatusPosition);
    overlay.addChild(label);
    return label;
}

// Returns the fill, whose parent is the background; updateTimerBar relies on that to remove both
// at once. Without the fill picture nothing is added and the result is null.
Ref<ProgressBar> addTimerBar(Node& overlay)
{
    auto fill = ProgressBar::create("Interface/ContextMenu/ContextMenuTimerbarFill.png");
    if (!fill)
        return nullptr;
    fill->setAnchor(anchor::kBottomLeft);
    fill->setPosition(kTimerFillPosition);
    const auto background = Sprite::createOrEmpty("Interface/ContextMenu/ContextMenuTimerbar.png");
    background->addChild(fill);
    overlay.addChild(background);
    return fill;
}

Ref<Label> addHintBubble(Node& overlay)
{
    const auto bubble = Sprite::createOrEmpty(frame("BuildingBlocks/InfoPopupBackground"));
    bubble->setAnchor(anchor::kTop);
    overlay.addChild(bubble);
    // A bubble 100 wide leaves 90 for the text. If the picture is missing and the width is 0, the
    // room stays at 0 instead of going negative.
    const float room = std::max(0.0f, bubble->width() - kHintMargin);
    auto label = Label::create("Fonts/haas15.fnt", "", Align::Center, room);
    label->setScale(kHintScale);
    label->setColor(kHintColor);
    label->setPosition(bubble->size().center());
    bubble->addChild(label);
    return label;
}

} // namespace

// Selecting starts the pulse and a short pop in size, and fills the bar unless the object is in
// design mode in the player's own restaurant. An unchanged value returns early, so the animations
// are not stacked; subclasses that rebuild their bar do so after this call.
void LocationObject::setSelected(bool selected)
{
    if (selected == selected_)
        return;
    if (selected) {
        startPulse();
        skin_->runAction(act::sequence({act::scaleTo(kPopSeconds, kPopScale), act::scaleTo(kPopSeconds, 1)}));
        if (!inOwnRestaurant() || !designMode_)
            showContextMenu();
    } else {
        // The pulse repeats forever and has to be stopped. It may stop halfway, so colour and
        // scale are put back by hand.
        skin_->stopAllActions();
        skin_->setColor(kWhite);
        skin_->setScale(1);
    }
    selected_ = selected;
}

// Darkens for half a second and brightens for another, until the skin's actions are stopped or
// updateSkin replaces the sprite.
void LocationObject::startPulse()
{
    skin_->runAction(
        act::forever(act::sequence({act::tintTo(kPulseSeconds, kPulseColor), act::tintTo(kPulseSeconds, kWhite)})));
}

void LocationObject::setReadyToBuy(bool ready)
{
    readyToBuy_ = ready;
    // Only the overlays: a piece in hand must not act as if it stood in the room, like a desk that hires a cashier.
    LocationObject::update(0);
}

// The box test comes first, and a point inside the box is decided there: a precise miss does not
// go on to the hint. Outside the box, the hint bubble counts as part of the object, so a tap on
// its text reaches the object it speaks of.
bool LocationObject::containsPoint(Vec2 point, bool precise) const
{
    if (Rect::of({}, skin_->size()).contains(skin_->toLocal(point)))
        return !precise || coversPoint(*skin_, point);
    const OverlayAnchor* hint = findOverlay(kHintOverlay);
    return hint && std::ranges::any_of(hint->children(), [&](const auto& bubble) {
               return bubble->boundingBox().contains(hint->toLocal(point));
           });
}

// A deselected object whose labels still exist gets one more full pass, in which the two methods
// below detach the overlays and clear the labels. From then on it returns early.
void LocationObject::update(float)
{
    // All objects but one take this way out, every frame.
    if (!selected_ && !statusLabel_ && !hintLabel_)
        return;
    updateTitleOverlay();
    updateHintOverlay();
}

void LocationObject::updateTitleOverlay()
{
    const std::string status = inOwnRestaurant() ? getSubtitleString() : "";
    // An empty status alone does not remove the overlay: while there is a title it stays, and the
    // timer bar can still be shown in it.
    if (!selected_ || (status.empty() && getTitleString().empty())) {
        detachOverlay(kTitleOverlay);
        statusLabel_ = nullptr;
        timerBar_ = nullptr;
        return;
    }
    OverlayAnchor* overlay = ensureOverlay(kTitleOverlay);
    if (!overlay)
        return;
    // A missing label means that the overlay is new, so position and scale are set once, while the
    // text is refreshed on every pass.
    if (!statusLabel_) {
        overlay->setPosition({0, skin_->height() + kTitleGap});
        fitToDevice(*overlay);
        statusLabel_ = addStatusLabel(*overlay);
    }
    statusLabel_->setText(status);
    updateTimerBar(*overlay);
}

void LocationObject::updateTimerBar(OverlayAnchor& overlay)
{
    const float progress = getLongTimeProgress();
    // Tested before a bar is made, so a finished job never gets one. Removing the fill's parent,
    // the background, takes the whole bar away.
    if (progress > kTimerFull) {
        if (ProgressBar* fill = std::exchange(timerBar_, nullptr))
            fill->parent()->removeFromParent();
        return;
    }
    if (!timerBar_ && isLongTimeProgress())
        timerBar_ = addTimerBar(overlay);
    // Once made, the bar follows the progress even if isLongTimeProgress turns false; a progress
    // of 0.25 fills 25 percent.
    if (timerBar_)
        timerBar_->setPercentage(progress * 100);
}

void LocationObject::updateHintOverlay()
{
    if (!selected_ || !readyToBuy_ || !inOwnRestaurant()) {
        detachOverlay(kHintOverlay);
        hintLabel_ = nullptr;
        return;
    }
    OverlayAnchor* overlay = ensureOverlay(kHintOverlay);
    if (!overlay)
        return;
    if (!hintLabel_) {
        overlay->setPosition(kHintOffset);
        fitToDevice(*overlay);
        hintLabel_ = addHintBubble(*overlay);
    }
    // Set on every pass because the stored amount can change while the object stays armed, turning
    // PLACE into BUY.
    hintLabel_->setText(getHintString());
}

std::string LocationObject::getHintString() const
{
    if (!readyToBuy_ || !inOwnRestaurant())
        return {};
    // A copy in storage is offered before a purchase.
    const bool stored = Player::getCurrentPlayer()->getStoredAmount(descriptor_->getID()) > 0;
    return stored ? "Tap again to\nPLACE" : "Tap again to\nBUY";
}

Widget::TouchHandler LocationObject::barHandler(std::function<void()> action)
{
    return [action = std::move(action)](Widget&, TouchPhase phase) {
        if (phase == TouchPhase::Began)
            click();
        else if (phase == TouchPhase::Ended)
            action();
    };
}

// On a visit no buttons are added and the bar shows just the title. That title is the catalogue
// name, not getTitleString, so a counter is named as furniture here even when it holds a dish.
void LocationObject::showContextMenu()
{
    ContextMenu& bar = ContextMenu::Instance();
    bar.hideMenu();
    if (inOwnRestaurant()) {
        if (canBeStored())
            bar.addStoreItem(this, clickOnRelease([this] { storeButtonPressed(); }));
        if (canRotate())
            bar.addRotateItem(this, clickOnRelease([this] { rotateButtonPressed(); }));
        if (canBeSold())
            bar.addSellItem(this, clickOnRelease([this] { sellButtonPressed(); }));
    }
    bar.SetTitle(descriptor_->getName());
}

void LocationObject::storeButtonPressed()
{
    if (reserved_ || holdsDish())
        return WorldPresenter::current().showError(*this, "You can't store item which in use.!", {});
    WorldController& world = WorldController::sharedController();
    // Removal comes last, so the descriptor is still read while the object stands in the room.
    WorldPresenter::current().deselectObject();
    world.getCurrentPlayer()->storeItem(descriptor_->getID());
    world.removeObject(this);
}

void LocationObject::rotateButtonPressed()
{
    if (reserved_)
        return WorldPresenter::current().showError(*this, "You can't rotate item which in use.!", {});
    rotate();
}

// Does not look at whether the object is in use; sellItemCallback does that after the player has
// agreed.
void LocationObject::sellButtonPressed()
{
    WorldPresenter::current().showSellPrompt(*this,
                                             {"Sell Item", "Are you sure you want to sell this item?",
                                              descriptor_->getLocalSkinImage(RotationAngle::PlusY),
                                              whileAlive(this, &LocationObject::sellItemCallback)},
                                             getSellPrice());
}

void LocationObject::sellItemCallback()
{
    // The prompt may outlast the object's stay in the room.
    if (!parent() || !inOwnRestaurant())
        return;
    WorldPresenter& presenter = WorldPresenter::current();
    // Tested at this point because a customer may have reserved the object, or food may have
    // arrived, while the prompt was open.
    if (reserved_ || holdsDish())
        return presenter.showError(*this, "You can't remove item which in use!", {});
    const std::uint32_t coins = getSellPrice();
    Player::getCurrentPlayer()->addCoins(coins, true);
    // Shown before the removal, while the skin that it is attached to is still in the room.
    presenter.showReward(*skin_, WorldPresenter::Reward::Coins, int(coins));
    WorldController::sharedController().removeObject(this);
    presenter.deselectObject();
}

// Only asks. The dish stays where it is unless `onYes` runs, and that callback does the actual
// clearing.
void LocationObject::askToTrash(const std::string& dishPicture, std::function<void()> onYes)
{
    WorldPresenter::current().showTrashPrompt(
        *this, {"Trash Dish", "Are you sure you want to trash this dish?", dishPicture, std::move(onYes)});
}

} // namespace simmer
