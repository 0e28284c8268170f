/*
 * Picks dishes out of the catalogue by level, novelty or appliance, and passes mastery progress
 * from a server message on to the player on show. The locked flag lives in the shared descriptors,
 * so one updateLockedFlag() call affects every holder of a dish as well as the cookbook order. The
 * table of mastery levels is separate and is filled one level at a time.
 */
#include "model/catalogue/DishesDB.h"

#include "base/Lifetime.h"
#include "model/Player.h"
#include "protocol/messages/ProgressMessages.h"
#include "simulation/WorldController.h"

#include <algorithm>
#include <tuple>

namespace simmer {
namespace {

/// What can be cooked comes first, the quickest and then the cheapest ahead; the rest in the order of unlocking.
bool compareDishesForCookbook(const DishHandle& first, const DishHandle& second)
{
    // Tuples compare from the left and false sorts before true, so the lock decides first.
    // Unlocked dishes of 60 seconds priced 15 and 20 rank as (false, 60, 15) before (false, 60,
    // 20). The 0u only gives both branches the same tuple type.
    const auto rank = [](const DishDescriptor& dish) {
        return dish.isLocked() ? std::tuple(true, dish.getUnlockLevel(), 0u)
                               : std::tuple(false, dish.getCookingTime(), dish.getCookingPrice());
    };
    return rank(*first) < rank(*second);
}

} // namespace

DishesDB& DishesDB::sharedDB()
{
    return immortal<DishesDB>();
}

std::vector<DishHandle> DishesDB::dishesForLevel(std::uint32_t level) const
{
    return select([=](const DishDescriptor& dish) { return !dish.isHidden() && dish.getUnlockLevel() == level; });
}

std::vector<DishHandle> DishesDB::dishesNewlyAdded() const
{
    return select([](const DishDescriptor& dish) { return !dish.isHidden() && dish.isNew(); });
}

std::vector<DishHandle> DishesDB::dishesForAppliance(ApplianceClass appliance) const
{
    auto dishes =
        select([=](const DishDescriptor& dish) { return !dish.isHidden() && dish.getApplianceClass() == appliance; });
    // Stable, so dishes of equal rank, such as two locked ones with the same unlock level, keep
    // the order select() gave them.
    std::ranges::stable_sort(dishes, compareDishesForCookbook);
    return dishes;
}

void DishesDB::updateLockedFlag(std::uint32_t level)
{
    // Passing false takes in hidden dishes too, so their flags already fit the level if they
    // become visible.
    for (const DishHandle& dish : getDishes(false))
        dish->updateLockedFlag(level);
}

void DishesDB::updateDishLevelsCallback(const ServerMessage* message)
{
    const auto* reply = messageAs<CookingLevelsMessage>(message);
    // The controller is asked only when the message has the expected type. Without a reply or a
    // current player, nothing is changed.
    Player* shown = reply ? WorldController::sharedController().getCurrentPlayer() : nullptr;
    if (!shown)
        return;
    for (const CookingLevelMessage& entry : reply->getLevels())
        shown->cookingLevels.setDishExperience(entry.getDishID(), entry.getExperience(), entry.getAmount());
}

DishExpLevelsDB& DishExpLevelsDB::sharedDB()
{
    return immortal<DishExpLevelsDB>();
}

void DishExpLevelsDB::addExperienceLevel(std::uint32_t level, std::uint32_t cookings, std::uint32_t coins,
                                         std::uint32_t stars)
{
    // Adding a level again overwrites its earlier entry.
    levels_[level] = {cookings, coins, stars};
}

DishExpLevelsDB::ExperienceLevelItem DishExpLevelsDB::itemOf(std::uint32_t level) const
{
    // at() throws for a missing key, so the check comes first; operator[] cannot be used on a
    // const map.
    return isLevelAvailable(level) ? levels_.at(level) : ExperienceLevelItem();
}

} // namespace simmer
