/*
 * Counts the cookings of each dish and raises its level by at most one per call. The total is not
 * reset at a new level: if level 1 needs 5 and level 2 needs 12, a new dish rises on its fifth and
 * twelfth cooking. A dish without an entry has level 0.
 */
#include "model/progress/PlayerCookingLevels.h"

#include "base/Saturate.h"
#include "model/catalogue/DishesDB.h"
#include "protocol/messages/MessageIO.h"

namespace simmer {

std::uint32_t PlayerCookingLevels::getDishLevel(std::uint32_t dishID) const
{
    return dishes_.contains(dishID) ? dishes_.at(dishID).level : 0;
}

bool PlayerCookingLevels::increaseDishExperience(std::uint32_t dishID)
{
    const DishExpLevelsDB& levels = DishExpLevelsDB::sharedDB();
    Mastery& mastery = dishes_[dishID];
    if (!levels.isLevelAvailable(mastery.level + 1))
        return false;
    addSaturating(mastery.cooked, 1);
    if (mastery.cooked < levels.getLevelExperience(mastery.level + 1))
        return false;
    ++mastery.level;
    return true;
}

DataBuffer PlayerCookingLevels::pack() const
{
    DataBuffer section;
    MessageWriter{section}(dishes_);
    return section;
}

void PlayerCookingLevels::parse(DataBuffer& section)
{
    reset();
    MessageReader(section, kProtocolVersion)(dishes_);
}

} // namespace simmer
