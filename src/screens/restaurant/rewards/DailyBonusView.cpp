/*
 * Runs a slot machine whose outcome is settled before it turns. The constructor sorts the prizes,
 * draws one and builds three strips that all end on it, so the spin merely reveals the result.
 * Pulling the lever starts the updates, which slide the strips down until none has any distance
 * left. Then the amounts are shown, the prize is paid and the view closes after a pause. Nothing
 * is paid unless the lever is pulled.
 */
#include "screens/restaurant/rewards/DailyBonusView.h"

#include "base/Random.h"
#include "engine/Clip.h"
#include "model/Player.h"
#include "simulation/WorldController.h"
#include "simulation/objects/Counter.h"

#include <fmt/format.h>

namespace simmer {
namespace {

constexpr Vec2 kLeverPosition{373, 198};
constexpr Vec2 kAmountPosition{137, 107};
constexpr Vec2 kMultiplierPosition{245, 107};
constexpr Vec2 kTotalPosition{354, 107};
constexpr TextStyle kNumberStyle = font::kHaas22.sized(18).colored({165, 93, 0});

constexpr Rect kWindow{103, 156, 320, 82};
constexpr Vec2 kFirstReel{140, 197};
/// Between reels, and between the icons of one.
constexpr float kStride = 82;
constexpr Size kIconBox{50, 50};
constexpr int kIconsOnFirstReel = 30;
constexpr int kMoreIconsOnNextReel = 10;
// The reels stop one after another: they travel 29, 39 and 49 strides of 82, which takes about
// 1.9, 2.6 and 3.3 seconds.
constexpr float kReelSpeed = 1230;
constexpr float kSecondsToClose = 3;

constexpr std::size_t kPercent = 100;
constexpr std::uint32_t kPlatesInPrize = 50;

// The result refers into `prizes`, which must not be empty and must outlive its use. drawPrize
// returns a copy, since its list of candidates is gone afterwards.
const DailyBonusHandle& anyOf(const std::vector<DailyBonusHandle>& prizes)
{
    return prizes[randomBelow(prizes.size())];
}

/// `prizes` come likeliest first.
DailyBonusHandle drawPrize(const std::vector<DailyBonusHandle>& prizes)
{
    const std::size_t roll = randomBelow(kPercent);
    std::vector<DailyBonusHandle> candidates = prizes;
    // A prize stays in when its chance is above the roll, and one of those left is picked at
    // random. With chances of 70, 30 and 10, a roll of 25 leaves the first two. A chance is thus
    // the odds of being a candidate, not of being won.
    std::erase_if(candidates, [=](const DailyBonusHandle& prize) { return prize->getChance() <= roll; });
    if (!candidates.empty())
        return anyOf(candidates);
    // When the roll beats every chance, the prize is the likeliest one in coins, or else the
    // likeliest of all. Both rely on the sorted order.
    const auto coins = std::ranges::find(prizes, DailyBonusType::Coins, &DailyBonusDescriptor::getBonusType);
    return coins != prizes.end() ? *coins : prizes.front();
}

void addDish(const DishHandle& dish, std::uint32_t plates)
{
    // Nothing is stored without a dish or when no counter is available for it.
    if (Counter* counter = dish ? WorldController::sharedController().getAvailableCounter(dish) : nullptr)
        counter->store(dish, plates);
}

} // namespace

Ref<DailyBonusView> DailyBonusView::create(int multiplier)
{
    auto prizes = DailyBonusDB::sharedDB().getAllBonuses(true);
    return prizes.empty() ? nullptr : make<DailyBonusView>(multiplier, std::move(prizes));
}

DailyBonusView::DailyBonusView(int multiplier, std::vector<DailyBonusHandle> prizes)
    : BaseView("Interface/DailyBonus/DailyBonusBackground.png"),
      multiplier_(static_cast<std::uint32_t>(std::max(multiplier, 0)))
{
    // drawPrize depends on this order. Being stable, the sort leaves equal chances as the
    // catalogue listed them.
    std::ranges::stable_sort(prizes, std::greater{}, &DailyBonusDescriptor::getChance);
    prize_ = drawPrize(prizes);

    const Picture leverUp = "Interface/DailyBonus/DailyBonusLeverUp.png";
    lever_ = place(background(), Button::create(leverUp, "Interface/DailyBonus/DailyBonusLeverDown.png", leverUp),
                   kLeverPosition);
    onTap(
        lever_, [this] { leverButtonPressed(); }, Click::Silent);
    amountLabel_ = addText(background(), "-", kNumberStyle, kAmountPosition);
    addText(background(), fmt::format("x{}", multiplier_), kNumberStyle, kMultiplierPosition);
    totalLabel_ = addText(background(), "-", kNumberStyle, kTotalPosition);
    buildReels(prizes);
    setModal(true);
}

void DailyBonusView::buildReels(const std::vector<DailyBonusHandle>& prizes)
{
    const auto window = place(background(), RectClip::create(kWindow));
    Vec2 position = kFirstReel;
    int icons = kIconsOnFirstReel;
    for (Reel& reel : reels_) {
        // Sliding down by one stride less than the number of icons brings the last icon to where
        // the first one was.
        reel = {place(window, Node::create(), position), kStride * float(icons - 1)};
        for (int i = 0; i < icons; ++i) {
            const DailyBonusHandle& shown = i == icons - 1 ? prize_ : anyOf(prizes);
            addFittedPicture(reel.strip, iconForPrize(*shown), kIconBox, {0, kStride * float(i)})
                ->setTag(kUnmeasuredTag);
        }
        position.x += kStride;
        icons += kMoreIconsOnNextReel;
    }
}

std::string DailyBonusView::iconForPrize(const DailyBonusDescriptor& prize)
{
    switch (prize.getBonusType()) {
    case DailyBonusType::Coins:
        return "Interface/DailyBonus/DailyBonusCoin.png";
    case DailyBonusType::Experience:
        return "Interface/DailyBonus/DailyBonusExperience.png";
    case DailyBonusType::Gems:
        return "Interface/DailyBonus/DailyBonusGem.png";
    case DailyBonusType::Dish:
        if (const DishHandle dish = DishesDB::sharedDB().findDescriptor(prize.getItemID()))
            return dish->getLocalDishImage(DishStage::Icon);
        return {};
    default:
        return {};
    }
}

void DailyBonusView::leverButtonPressed()
{
    // Nothing here enables the lever again, so a view spins and pays once.
    lever_->setEnabled(false);
    scheduleUpdate();
}

void DailyBonusView::update(float dt)
{
    for (Reel& reel : reels_) {
        // The step is cut to what is left, so even a long frame stops the strip exactly on the
        // prize and distanceLeft ends at exactly 0.
        const float step = std::min(kReelSpeed * dt, reel.distanceLeft);
        reel.distanceLeft -= step;
        reel.strip->setY(reel.strip->position().y - step);
    }
    if (std::ranges::all_of(reels_, [](const Reel& reel) { return reel.distanceLeft <= 0; }))
        finishSpin();
}

void DailyBonusView::finishSpin()
{
    // Without this the next update would find all reels at rest again and pay a second time.
    unscheduleUpdate();
    // For a dish the item ID names the dish and the amount is fixed; for other types the item ID
    // is itself the amount.
    const std::uint32_t amount = prize_->getBonusType() == DailyBonusType::Dish ? kPlatesInPrize : prize_->getItemID();
    // Multiplied in 64 bits and then capped, so that 3000000 times 1000 gives 2147483647 instead
    // of wrapping around.
    const auto total = std::uint32_t(std::min<std::uint64_t>(std::uint64_t{amount} * multiplier_, INT32_MAX));
    amountLabel_->setText(std::to_string(amount));
    totalLabel_->setText(std::to_string(total));
    payPrize(total);
    runAction(act::sequence({act::delay(kSecondsToClose), act::call([this] { hideAll(); })}));
}

void DailyBonusView::payPrize(std::uint32_t amount) const
{
    Player* player = Player::getCurrentPlayer();
    if (!player)
        return;
    switch (prize_->getBonusType()) {
    case DailyBonusType::Coins:
        return player->addCoins(amount, true);
    case DailyBonusType::Experience:
        return player->addExperience(amount);
    case DailyBonusType::Gems:
        return player->addGems(amount, true);
    case DailyBonusType::Dish:
        return addDish(DishesDB::sharedDB().findDescriptor(prize_->getItemID()), amount);
    default:
        return;
    }
}

} // namespace simmer
