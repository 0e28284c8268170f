/*
 * Works out a restaurant's growth from its width alone: the current width gives the next step, and
 * the step gives the new size and the catalogue id.
 */
#include "model/Expansions.h"

#include "model/Player.h"
#include "model/catalogue/ObjectsDB.h"

namespace simmer::expansions {
namespace {

/// A step adds this many rows, and as many columns.
constexpr int kTilesPerStep = 2;

} // namespace

// Step 0 leads to the starting width + 2, step 1 to + 4.
int widthAfter(int step)
{
    return Player::kStartingWidth + (step + 1) * kTilesPerStep;
}

int heightAfter(int step)
{
    return Player::kStartingHeight + (step + 1) * kTilesPerStep;
}

int nextStep(const Player& player)
{
    // A restaurant 4 columns wider than at the start has taken steps 0 and 1, so 4 / 2 = 2 is
    // next.
    return (player.getRestaurantWidth() - Player::kStartingWidth) / kTilesPerStep;
}

std::uint32_t nextID(const Player& player)
{
    return kFirstExpansionID + nextStep(player);
}

ObjectDescriptor* next(const Player& player)
{
    const std::uint32_t id = nextID(player);
    // The subtraction is unsigned, so a negative step wraps to a huge number and fails this check
    // too.
    return id - kFirstExpansionID < kExpansionCount ? ObjectsDB::sharedDB().findDescriptor(id) : nullptr;
}

} // namespace simmer::expansions
