/*
 * Draws one neighbour as a coloured card with portrait, name, level, popularity and buttons, and
 * reports clicks to a delegate. The card's colour and inactivity note are worked out once, at
 * construction, while the gift button is checked again on every update. Visit and remove share one
 * place, and the edit mode decides which of them is visible.
 */
#include "screens/social/neighbors/NeighborsViewItem.h"

#include "base/TimeUnits.h"
#include "platform/Platform.h"
#include "screens/social/PlayerRow.h"

#include <fmt/format.h>

namespace simmer {
namespace {

// Seven whole days away still count as active; the eighth makes the neighbour inactive.
constexpr std::int64_t kMostDaysAwayWhileActive = 7;

constexpr Size kFrame{404, 41};
constexpr Color kFrameColor{251, 137, 3};
// Four less than the frame in both directions, so the centred panel leaves a border 2 wide on
// every side.
constexpr Size kPanel{400, 37};
constexpr Color kInactiveColor{247, 247, 247};
constexpr Color kNewColor{178, 253, 240};
constexpr Color kActiveColor{229, 254, 185};

constexpr Size kPortraitHolder{47, 48};
constexpr Vec2 kPortraitHolderPosition{-1, 20.5f};
constexpr Vec2 kArrowAnchor{0.25f, 0.5f};
constexpr Vec2 kPortraitPosition{3, 3};

constexpr float kNameWidth = 100;
constexpr float kInactiveX = 105;
constexpr float kInactiveRoom = 112;
constexpr float kGapAfterLevel = 4;
constexpr TextStyle kInactiveStyle = kRowText.colored({127, 127, 127});
constexpr Vec2 kStarPosition{230, 21};
constexpr Vec2 kRaisedStarPosition{230, 27};
constexpr Vec2 kGiftPosition{285, 21};
constexpr Vec2 kVisitPosition{363, 21};

} // namespace

Ref<NeighborsViewItem> NeighborsViewItem::create(FriendsManager::Entry entry, NeighborsViewItemDelegate& delegate)
{
    return make<NeighborsViewItem>(std::move(entry), delegate);
}

NeighborsViewItem::NeighborsViewItem(FriendsManager::Entry entry, NeighborsViewItemDelegate& delegate)
    : entry_(std::move(entry)), frame_(addPlate(this, block("WhiteRoundedRect"), kFrame, {}))
{
    // Keeps the frame's own colour from passing to the panel, portrait and buttons inside it.
    frame_->setCascadeColor(false);
    frame_->setColor(kFrameColor);
    buildCard();
    buildPortrait();
    buildButtons(delegate);
    // Must come after buildButtons, as it uses all three buttons.
    setEditMode(false);
    scheduleUpdate();
}

void NeighborsViewItem::buildCard()
{
    const std::int64_t now = Platform::unixTime();
    // The division drops part days: 7 days and 23 hours gives 7 and stays active, while 8 full
    // days gives 8 and is shown as "Inactive for 8 days".
    const std::int64_t daysAway = (now - entry_->getLastActivity()) / kSecondsPerDay;
    const bool inactive = daysAway > kMostDaysAwayWhileActive;
    const bool isNew = now - entry_->getFriendsSince() < kSecondsPerDay;
    // Inactivity wins over being new, so a neighbour added today who has been away for 8 days gets
    // the inactive colour.
    addPlate(frame_, block("WhiteRoundedRect"), kPanel, kFrame.center())
        ->setColor(inactive ? kInactiveColor : (isNew ? kNewColor : kActiveColor));

    const auto level = addNameAndLevel(frame_, entry_->getPlayer(), kNameWidth);
    if (inactive) {
        // The level must end 4 before the note at 105; a level starting at 60 is limited to 105 -
        // 4 - 60 = 41.
        limitWidth(level, kInactiveX - kGapAfterLevel - level->position().x);
        addFittedLine(frame_, fmt::format("Inactive for {} days", daysAway), kInactiveStyle, kInactiveRoom,
                      {kInactiveX, level->position().y});
    }
    addPopularity(frame_, entry_->getPlayer(), "Interface/NeighborsScreen/NeighborsScreenPopularityStar.png",
                  inactive ? kRaisedStarPosition : kStarPosition);
}

void NeighborsViewItem::buildPortrait()
{
    auto holder = addPlate(frame_, block("WhiteRoundedRect"), kPortraitHolder, kPortraitHolderPosition, anchor::kLeft);
    addPicture(holder, block("WhiteArrowOverlay"), {holder->width() - 1, holder->height() / 2}, kArrowAnchor);
    addPortrait(holder, entry_->getPlayer(), kPortraitPosition);
}

void NeighborsViewItem::buildButtons(NeighborsViewItemDelegate& delegate)
{
    const auto add = [&](const char* picture, Vec2 position, auto operation) {
        // Each click handler holds its own copy of the entry but only a plain pointer to the
        // delegate, so the delegate must outlive the buttons.
        return addButton(frame_, picture, position, std::bind_front(operation, &delegate, entry_), Click::AfterAction);
    };
    visitButton_ = add("Interface/NeighborsScreen/NeighborsScreenVisitButton.png", kVisitPosition,
                       &NeighborsViewItemDelegate::visitButtonPressed);
    giftButton_ = add("Interface/NeighborsScreen/NeighborsScreenGiftButton.png", kGiftPosition,
                      &NeighborsViewItemDelegate::giftButtonPressed);
    removeButton_ = add("Interface/NeighborsScreen/NeighborsScreenRemoveButton.png", kVisitPosition,
                        &NeighborsViewItemDelegate::removeButtonPressed);
}

void NeighborsViewItem::setEditMode(bool editMode)
{
    editMode_ = editMode;
    visitButton_->setVisible(!editMode);
    removeButton_->setVisible(editMode);
    showGiftButtonIfDue();
}

void NeighborsViewItem::update(float)
{
    showGiftButtonIfDue();
}

void NeighborsViewItem::showGiftButtonIfDue()
{
    // Eligibility is read from the player each time, so the button appears or disappears while the
    // row is on screen. Edit mode hides it regardless.
    giftButton_->setVisible(!editMode_ && entry_->getPlayer().getCanReceiveGifts());
}

} // namespace simmer
