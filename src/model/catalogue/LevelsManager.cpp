/*
 * Tells how much experience a player level takes, from a table whose first entry is level 1.
 */
#include "model/catalogue/LevelsManager.h"

#include "base/Lifetime.h"

namespace simmer {

LevelsManager& LevelsManager::sharedManager()
{
    return immortal<LevelsManager>();
}

std::uint32_t LevelsManager::getExperienceForLevel(std::uint32_t level) const
{
    // isLevelAvailable() accepts 0 as well, and level - 1 would then wrap around.
    if (level == 0)
        return 0;
    return isLevelAvailable(level) ? experience_[level - 1] : kUnreachableExperience;
}

} // namespace simmer
