/*
 * Builds the dialog for a finished goal and turns its rewards into tiles, each with an icon and an
 * amount. The constructor hands the rewards to RewardView before it lays out the panel, because
 * the tiles are made from rewards(). Each tile leaves its icon in icons_ under the name of its
 * picture. Both ways out, closing and sharing, go through closeButtonPressed(), whose collect()
 * applies the rewards one by one and calls showPayment() after each, which looks the icon up again
 * as the start of the flight.
 */
#include "screens/restaurant/rewards/GoalFinishedView.h"

#include "base/Text.h"
#include "model/catalogue/ObjectsDB.h"
#include "screens/Sharing.h"
#include "ui/GoalRewards.h"
#include "ui/widgets/LevelUpViewItem.h"

#include <fmt/format.h>

namespace simmer {
namespace {

constexpr float kTitleY = 317;
constexpr float kNameY = 260;
/// One line, which stops short of the mayor's hat.
constexpr float kNameWidth = 230;
constexpr float kPraiseY = 230;
constexpr float kButtonY = 45;
constexpr float kMayorMargin = 7;

constexpr Size kPanel{268, 95};
constexpr Vec2 kPanelPosition{160, 130};
constexpr float kCaptionAbovePanel = 17;
constexpr float kIconX = -4;
constexpr float kObjectIconSide = 38;
constexpr Vec2 kAmountOffset{10, 0};
constexpr TextStyle kAmountStyle = font::kHaas22.sized(18).colored(color::kAmber);
constexpr float kAmountWidth = 62;

// Sizes both dimensions of kTileOffsets. If it were raised without new positions, the added
// entries would be zero and would stack tiles on the panel's centre.
constexpr std::size_t kMostTiles = 4;
/// From the panel's centre, for one to four tiles.
constexpr Vec2 kTileOffsets[kMostTiles][kMostTiles]{
    {{13, 0}},
    {{-55, 0}, {67, 0}},
    {{-55, 18}, {67, 18}, {13, -22}},
    {{-55, 18}, {67, 18}, {-55, -22}, {67, -22}},
};

constexpr std::size_t kLongestPost = 255;

const ObjectDescriptor* objectOf(const GoalReward& reward)
{
    // The value is an amount for the other types and a catalogue key only for an object, so the
    // type is checked before the lookup.
    const bool isObject = reward.getRewardType() == GoalRewardType::Object;
    return isObject ? ObjectsDB::sharedDB().findDescriptor(reward.getReward()) : nullptr;
}

} // namespace

Ref<GoalFinishedView> GoalFinishedView::create(const GoalHandle& goal)
{
    return goal ? make<GoalFinishedView>(*goal) : nullptr;
}

GoalFinishedView::GoalFinishedView(const GoalDescriptor& goal)
    : RewardView(block("PopupBackground"), CloseButton::Yes), goalName_(goal.getName())
{
    setRewards(knownRewards(goal));
    bottomButton_ = addNextOrShareButton(
        background(), centered(kButtonY), [this] { closeButtonPressed(); }, [this] { shareButtonPressed(); },
        Click::Silent);
    limitWidth(addText(background(), goalName_, font::kStroke28, centered(kNameY)), kNameWidth);
    addPicture(background(), "Interface/GoalFinished/LabelAwesomeWork.png", centered(kPraiseY));
    buildRewardPanel();
    addText(background(), "Goal Achieved", font::kStroke28, centered(kTitleY));
    addPicture(background(), "Interface/Shared/SharedAvatarMayor.png",
               {background()->width() - kMayorMargin, kMayorMargin}, anchor::kBottomRight);
}

void GoalFinishedView::buildRewardPanel()
{
    const auto panel = addInsert(background(), kPanel, kPanelPosition);
    addPicture(panel, "Interface/GoalFinished/LabelYourReward.png",
               {kPanel.width / 2, kPanel.height + kCaptionAbovePanel});
    // A goal without rewards gives 0 tiles; the loop is then skipped and tiles - 1 is never
    // evaluated. With three rewards the row kTileOffsets[2] applies, and its last tile goes to
    // (134 + 13, 47.5 - 22) = (147, 25.5).
    const std::size_t tiles = std::min(rewards().size(), kMostTiles);
    for (std::size_t i = 0; i < tiles; ++i)
        addTile(panel, rewards()[i], kPanel.center() + kTileOffsets[tiles - 1][i]);
}

void GoalFinishedView::addTile(Node* panel, const GoalReward& reward, Vec2 position)
{
    const auto tile = addPicture(panel, block("TextBoxArea"), position);
    const std::string picture = getIconForReward(reward);
    const auto icon = addPicture(tile, picture, {kIconX, tile->height() / 2});
    // Only the pictures of objects are fitted, by their crop frame; the shared icons keep their
    // own size.
    if (const ObjectDescriptor* object = objectOf(reward))
        fitCropFrame(icon, object->getCropFrame(), kObjectIconSide);
    icons_[picture] = icon;

    // The value of an object reward names the item and is no quantity, so the tile shows 1.
    const std::uint32_t amount = reward.getRewardType() == GoalRewardType::Object ? 1 : reward.getReward();
    limitWidth(addText(tile, std::to_string(amount), kAmountStyle, tile->size().center() + kAmountOffset),
               kAmountWidth);
}

std::string GoalFinishedView::getIconForReward(const GoalReward& reward)
{
    switch (reward.getRewardType()) {
    case GoalRewardType::Coins:
        return "Interface/Shared/CoinIcon.png";
    case GoalRewardType::Gems:
        return "Interface/Shared/GemIcon.png";
    case GoalRewardType::Experience:
        return "Interface/Shared/ExperienceIcon.png";
    default:
        // Object has no case of its own and arrives here too. objectOf() is null for any other
        // type, so an unknown type and a missing object end alike.
        const ObjectDescriptor* object = objectOf(reward);
        return object ? object->getLocalSkinImage(RotationAngle::PlusY) : "";
    }
}

void GoalFinishedView::closeButtonPressed()
{
    // The icons are hidden but not removed, since collect() still needs them as the places from
    // which the rewards fly.
    for (const auto& [picture, icon] : icons_)
        icon->setVisible(false);
    closeButton()->setVisible(false);
    bottomButton_->setEnabled(false);
    collect();
}

void GoalFinishedView::shareButtonPressed()
{
    // The payment starts first, so the rewards do not depend on what comes of the sharing.
    closeButtonPressed();
    const std::string text = fmt::format(
        "I just finished goal '{}' in #SimmerStreet. Make your own now and let's be neighbors! @Brightpan", goalName_);
    shareGoodNews(std::string(cutAtCharacter(text, kLongestPost)));
}

void GoalFinishedView::showPayment(const GoalReward& reward)
{
    const std::string picture = getIconForReward(reward);
    // A reward beyond the fourth has no tile of its own. It flies from a tile with the same
    // picture if there is one, and otherwise gets a null source.
    const auto icon = icons_.find(picture);
    fly(reward, picture, icon == icons_.end() ? nullptr : icon->second.get());
}

} // namespace simmer
