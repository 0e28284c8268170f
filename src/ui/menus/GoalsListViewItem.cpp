/*
 * Lays out one goal as a tappable row and keeps its countdown current. The constructor builds the
 * countdown before the rewards, because the rewards check whether it exists to know how much room
 * they have. Once the goal expires, the periodic update disables the row. A tap reports the row's
 * tag to whoever set the callback.
 */
#include "ui/menus/GoalsListViewItem.h"

#include "platform/Platform.h"
#include "ui/GoalRewards.h"

namespace simmer {
namespace {

constexpr char kRowPicture[] = "Interface/GoalsList/GoalsListItemBackground.png";
constexpr Size kIconBox{60, 60};
constexpr Vec2 kIconPosition{39, 38};
constexpr Vec2 kNamePosition{100, 56};
constexpr Vec2 kClockPosition{105, 26};
constexpr Vec2 kCountdownOffset{5, -2};

constexpr Vec2 kRewardsEnd{371, 26};
/// How far to the left the rewards may reach, with and without a countdown.
constexpr float kCountdownEndX = 174;
constexpr float kIconEndX = 80;
constexpr Size kRewardIconBox{1000, 26};
constexpr float kIconGap = 5;
constexpr float kRewardGap = 15;

constexpr TextStyle kNameStyle = font::kHaas22.sized(16).colored(color::kOrange);
constexpr TextStyle kCountdownStyle = font::kHaas15.sized(12).colored(color::kOrange);
constexpr TextStyle kRewardStyle = font::kHaas15.sized(14).colored(color::kOrange);

} // namespace

Ref<GoalsListViewItem> GoalsListViewItem::create(const GoalHandle& goal)
{
    return goal ? make<GoalsListViewItem>(*goal) : nullptr;
}

GoalsListViewItem::GoalsListViewItem(const GoalDescriptor& goal)
    : Button(kRowPicture, kRowPicture), expiry_(goal.getExpirationDate())
{
    onItemTap(this, [this] { itemButtonPressed(); });
    addFittedPicture(this, goal.getLocalIcon(), kIconBox, kIconPosition);
    limitWidth(addText(this, goal.getName(), kNameStyle, kNamePosition, anchor::kLeft),
               kRewardsEnd.x - kNamePosition.x);
    // Zero means that the goal does not expire. The countdown then stays null and updates are not
    // scheduled, which matters because update() uses the label unchecked.
    if (expiry_ != 0)
        buildCountdown();
    buildRewards(knownRewards(goal));
}

void GoalsListViewItem::buildCountdown()
{
    const auto clock = addPicture(this, "Interface/GoalsList/GoalsListItemTime.png", kClockPosition, anchor::kLeft);
    const Vec2 corner{kClockPosition.x + clock->width() / 2, clock->boundingBox().y};
    countdown_ = addText(this, "", kCountdownStyle, corner + kCountdownOffset, anchor::kBottomLeft);
    // Fills in the empty label at once instead of waiting for the first scheduled update.
    update(0);
    scheduleUpdate();
}

void GoalsListViewItem::buildRewards(const std::vector<GoalReward>& rewards)
{
    auto line = place(this, Node::create(), kRewardsEnd);
    line->setCascadeColor(true);
    line->setCascadeOpacity(true);

    // Right-aligned, so they are laid from the last to the first.
    Vec2 end;
    float length = 0;
    for (auto reward = rewards.rbegin(); reward != rewards.rend(); ++reward) {
        const auto label = addText(line, rewardText(*reward), kRewardStyle, end, anchor::kRight);
        const Vec2 iconEnd = end - Vec2{label->scaledSize().width + kIconGap, 0};
        const auto icon = addFittedPicture(line, rewardIcon(*reward), kRewardIconBox, iconEnd, anchor::kRight);
        // Overwritten on each pass, so it ends as the distance from the right end to the leftmost
        // icon's left edge. A label 30 wide and an icon 26 wide give 26 + 35 = 61.
        length = icon->scaledSize().width - iconEnd.x;
        // The icon gap is not part of this step, so neighbours end up about 15 - 5 = 10 apart: in
        // the same example the next label ends at -71, the icon starts at -61.
        end.x -= std::trunc(label->width() + kRewardGap + icon->scaledSize().width);
    }

    // The room is 371 - 174 = 197 beside a countdown and 371 - 80 = 291 without one. The line's
    // origin is its right end, so scaling pulls in the left side and keeps the right edge in
    // place.
    const float room = kRewardsEnd.x - (countdown_ ? kCountdownEndX : kIconEndX);
    if (length > room)
        line->setScale(room / length);
}

void GoalsListViewItem::update(float)
{
    // Comparing first keeps the unsigned subtraction from wrapping around. At the exact second of
    // expiry the goal already counts as expired.
    if (const std::uint32_t now = Platform::unixTime(); now < expiry_) {
        countdown_->setText(getTimeString(expiry_ - now));
    } else {
        countdown_->setText("Expired");
        setEnabled(false);
    }
}

void GoalsListViewItem::itemButtonPressed()
{
    if (callback_)
        callback_(tag());
}

void GoalsListViewItem::fadeOut()
{
    fadeAway(this);
    forEachDescendant(this, [](Node& part) { fadeAway(&part); });
}

} // namespace simmer
