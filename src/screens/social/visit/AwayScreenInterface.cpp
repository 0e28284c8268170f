/*
 * Runs the display over a visited restaurant: the host's identity, popularity, remaining stars,
 * and the buttons for gifts, invitations, the wall and going home. Each refresh feeds the shown
 * player into a RestaurantVisit, which holds the server's answers and the stars on their way, and
 * then redraws panel and buttons from both. A change of player ends one visit and starts the next.
 * Button actions check for a visit first, since none exists before the first refresh.
 */
#include "screens/social/visit/AwayScreenInterface.h"

#include "model/Player.h"
#include "screens/social/gifts/SendGiftView.h"
#include "screens/social/visit/RestaurantVisit.h"
#include "simulation/objects/Table.h"

namespace simmer {
namespace {

constexpr Vec2 kHappinessPosition{237, 120};
constexpr Vec2 kPopularityPosition{369, 120};
constexpr float kPopularityWidth = 96;
constexpr Vec2 kStarButtonPosition{488, 119};
/// Added to the star button's picture, for a larger touch area.
constexpr float kStarButtonMargin = 40;
// The slots run to the right from here: the seventh stands at 325 + 6 * 29 = 499.
constexpr Vec2 kFirstStarSlot{325, 70};
constexpr float kStarSlotStep = 29;
constexpr Vec2 kHomeInset{15, 10};
constexpr float kGapAboveHome = 25;

} // namespace

Ref<AwayScreenInterface> AwayScreenInterface::create(MainScreenInterfaceDelegate* delegate)
{
    return make<AwayScreenInterface>(delegate);
}

AwayScreenInterface::AwayScreenInterface(MainScreenInterfaceDelegate* delegate)
    : HeadsUpDisplay(make<UserPanel>("Interface/AwayScreen/AwayScreenField.png", kHappinessPosition),
                     "Interface/AwayScreen/AwayScreenWallButton.png", Click::AfterAction)
{
    setDelegate(delegate);
    buildPanel();
    buildButtons();
    // The event carries a general object. If it is not a table, the cast gives null, which
    // onTableLeftTip() treats like a tap on the star button.
    tableTapped_ =
        events::listen(kTableLeftTipEvent, [this](Counted* table) { onTableLeftTip(dynamic_cast<Table*>(table)); });
}

// Defined here, where RestaurantVisit is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
AwayScreenInterface::~AwayScreenInterface() = default;

void AwayScreenInterface::buildPanel()
{
    popularity_ = panel_->addCounter(kPopularityPosition, kPopularityWidth);
    auto starButton = addButton(
        panel_, "Interface/AwayScreen/AwayScreenGiveLikeButton.png", kStarButtonPosition,
        [this] { onTableLeftTip(nullptr); }, Click::OnRelease);
    // The margin is the total for each axis, not for each side.
    starButton->setSize({starButton->width() + kStarButtonMargin, starButton->height() + kStarButtonMargin});

    Vec2 slot = kFirstStarSlot;
    // Hidden until updateStars() learns how many the player may give.
    for (auto& star : stars_) {
        star = addPicture(panel_, "Interface/AwayScreen/AwayScreenStar.png", slot);
        star->setVisible(false);
        slot.x += kStarSlotStep;
    }
}

// Creates the buttons without final positions; layOutButtons() places them on each refresh.
void AwayScreenInterface::buildButtons()
{
    const auto add = [this](const Picture& picture, Click click, Callback action) {
        return addMainButton(this, picture, anchor::kBottomRight, std::move(action), click);
    };
    homeButton_ = add("Interface/AwayScreen/AwayScreenHomeButton.png", Click::AfterAction,
                      [this] { tellDelegate(&MainScreenInterfaceDelegate::homeButtonPressed); });
    giftButton_ =
        add("Interface/AwayScreen/AwayScreenGiftButton.png", Click::AfterAction, [this] { giftButtonPressed(); });
    inviteButton_ =
        add("Interface/AwayScreen/AwayScreenFriendButton.png", Click::OnPress, [this] { inviteHostButtonPressed(); });
}

void AwayScreenInterface::setInterfaceVisibility(bool visible)
{
    // layOutButtons() reads the panel's visibility to decide on the invite button, which is why
    // that button is missing from the faded ones below.
    panel_->setVisible(visible);
    // The visit asks for the status only when it is constructed, so once forgotten it stays
    // unknown until the next visit. The neighbour flag itself is kept, so the gift and wall
    // buttons still work.
    if (visit_)
        visit_->forgetFriendStatus();
    fadeButtons({menuButton_, homeButton_, giftButton_, socialButton_, photoButton_, wallButton_}, visible);
}

void AwayScreenInterface::refresh(Player& shown, float dt)
{
    // Compared by address. If the old host is gone, host() is null and matches nobody, so a new
    // visit begins.
    if (visit_ && visit_->host() == &shown) {
        visit_->update(dt);
    } else {
        // The old visit may hold stars not yet reported, and they would be lost when it is
        // replaced.
        if (visit_)
            visit_->SendStarsToPlayer();
        visit_ = std::make_unique<RestaurantVisit>(this, shown);
    }
    panel_->showIdentity(shown.getID(), shown.getAvatarID(), shown.getRestaurantName());
    popularity_->setText(std::to_string(shown.getPopularity()));
    updateStars(shown);
    layOutButtons(shown);
}

void AwayScreenInterface::layOutButtons(const Player& shown)
{
    homeButton_->setPosition({width() - kHomeInset.x, kHomeInset.y});
    giftButton_->setPosition(above(*homeButton_, kGapAboveHome));
    // Gift and invite share one place. That works because one needs a neighbour and the other a
    // stranger, so they are not shown together.
    inviteButton_->setPosition(giftButton_->position());

    const bool isNeighbor = visit_->isNeighbor();
    // While the status is unknown the host counts as neither, and both buttons stay hidden rather
    // than flash up and change.
    const bool isStranger = visit_->isFriendStatusKnown() && !isNeighbor;
    giftButton_->setVisible(isNeighbor && shown.isCanSendGift());
    wallButton_->setVisible(isNeighbor && mayMeetStrangers());
    inviteButton_->setVisible(isStranger && mayMeetStrangers() && panel_->isVisible());
    inviteButton_->setEnabled(!visit_->isInviting());
}

void AwayScreenInterface::updateStars(const Player& shown)
{
    // With 3 stars available, slots 0, 1 and 2 show. More than seven still show as seven.
    for (std::size_t k = 0; k < stars_.size(); ++k)
        stars_[k]->setVisible(k < shown.getAvailableStars());
}

void AwayScreenInterface::menuButtonPressed()
{
    auto menu = PopupView::create("Interface/Popups/MainMenuPopup.png");
    addSettingsAndHelp(menu);
    menu->show(menuButton_, PopupDownLeft);
}

void AwayScreenInterface::socialButtonPressed()
{
    auto menu = PopupView::create("Interface/Popups/SocialPopup.png");
    addSocialItems(menu);
    menu->show(socialButton_, PopupRightUp);
}

void AwayScreenInterface::wallButtonPressed()
{
    // Needs only the ID, which stays valid after the host object is gone; the gift screen below
    // needs the object itself.
    if (visit_)
        showWall(visit_->hostID());
}

void AwayScreenInterface::giftButtonPressed()
{
    if (visit_ && visit_->host())
        present(SendGiftView::create(visit_->host(), false));
}

void AwayScreenInterface::onTableLeftTip(Table* table)
{
    if (visit_)
        visit_->giveStar(table);
}

void AwayScreenInterface::inviteHostButtonPressed()
{
    if (visit_)
        visit_->invitePlayer();
}

} // namespace simmer
