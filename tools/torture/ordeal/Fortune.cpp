/*
 * Makes one random change to the player's state. The first roll picks a dish from 101 to 108, and
 * if the catalogue lacks it nothing changes and no second roll is made. The second roll picks
 * among seven: four single cases, and three that share the default of a full purse and stocked
 * counters.
 */
#include "Fortune.h"

#include "app/game/GameScene.h"
#include "model/Player.h"
#include "screens/restaurant/rewards/DishLevelUpView.h"
#include "simulation/objects/Counter.h"

namespace simmer::torture {
namespace {

constexpr std::uint32_t kDishes = 8;
constexpr std::uint32_t kMostPlates = 3000;
/// More than any level of a dish takes.
constexpr int kMostCookings = 1000;

void master(Player& player, const DishHandle& dish)
{
    // Stops at the first cooking that reports success and queues its dialog; if none does, no
    // dialog is shown.
    for (int cooked = 0; cooked < kMostCookings; ++cooked)
        if (player.cookingLevels.increaseDishExperience(dish->getID()))
            return GameScene::running()->showQueued(DishLevelUpView::create(dish));
}

} // namespace

void changeFortune(Player& player, std::mt19937& dice)
{
    const DishHandle dish = DishesDB::sharedDB().findDescriptor(kFirstDish + dice() % kDishes);
    if (!dish)
        return;
    switch (dice() % 7) {
    case 0:
        player.setCoins(0);
        player.setGems(0);
        break;
    case 1:
        // At least 1, so that some experience is added even when none is needed for the next
        // level.
        player.addExperience(std::max(player.getExperienceToNextLevel(), 1));
        break;
    case 2:
        master(player, dish);
        break;
    case 3:
        dish->setNewlyAdded(true);
        break;
    default:
        player.setCoins(kRichCoins);
        player.setGems(kRichGems);
        for (Counter* counter : player.getAllCounters())
            counter->store(dish, 1 + dice() % kMostPlates);
    }
}

} // namespace simmer::torture
