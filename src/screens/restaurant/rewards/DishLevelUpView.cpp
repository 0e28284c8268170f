/*
 * Celebrates a dish's level with a row of badges and hands the coins and stars for that level to
 * the reward base class. The level is read from the current player when the view is created, and
 * it decides both the number of badges and the rewards.
 */
#include "screens/restaurant/rewards/DishLevelUpView.h"

#include "model/Player.h"

namespace simmer {
namespace {

constexpr float kOkayY = 40;
constexpr Size kDishBox{90, 90};
constexpr Vec2 kDishPosition{118, 140};
constexpr Vec2 kNamePosition{118, 190};
constexpr TextStyle kNameStyle = font::kHaas22.sized(18).colored({255, 54, 0});
constexpr float kNameWidth = 168;

constexpr Vec2 kFirstBadge{281, 221};
constexpr float kBadgeStride = 68;
constexpr Vec2 kCoinsPosition{315, 104};
constexpr Vec2 kStarsPosition{426, 104};
constexpr TextStyle kAmountStyle = font::kHaas22.sized(18).colored({250, 159, 43});

} // namespace

Ref<DishLevelUpView> DishLevelUpView::create(const DishHandle& dish)
{
    const Player* player = Player::getCurrentPlayer();
    if (!dish || !player)
        return nullptr;
    // The player's level must already have been raised by now, because the view shows and rewards
    // the level it finds here.
    return make<DishLevelUpView>(*dish, player->cookingLevels.getDishLevel(dish->getID()));
}

DishLevelUpView::DishLevelUpView(const DishDescriptor& dish, std::uint32_t level)
    : RewardView("Interface/DishLevelUp/DishLevelUpBackground.png", CloseButton::No)
{
    addFittedPicture(background(), dish.getLocalDishImage(DishStage::Icon), kDishBox, kDishPosition);
    limitWidth(addText(background(), dish.getName(), kNameStyle, kNamePosition), kNameWidth);
    // One badge for each level, 68 apart: level 3 puts them at 281, 349 and 417. Level 0 draws
    // none.
    for (std::uint32_t i = 0; i < level; ++i)
        addPicture(background(), block("DishExperienceBadge"), kFirstBadge + Vec2{kBadgeStride * float(i), 0});

    const std::uint32_t coins = DishExpLevelsDB::sharedDB().getLevelRewardCoins(level);
    const std::uint32_t stars = DishExpLevelsDB::sharedDB().getLevelRewardStars(level);
    // The stars on display are paid as experience.
    setRewards({{GoalRewardType::Experience, stars}, {GoalRewardType::Coins, coins}});
    addText(background(), std::to_string(coins), kAmountStyle, kCoinsPosition);
    addText(background(), std::to_string(stars), kAmountStyle, kStarsPosition);
    addButton(
        background(), block("OkayButton"), centered(kOkayY), [this] { closeButtonPressed(); }, Click::Silent);
}

void DishLevelUpView::closeButtonPressed()
{
    // The dialog goes first and the rewards are settled straight after, in the same call.
    hideAll();
    settle();
}

} // namespace simmer
