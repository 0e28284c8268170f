#pragma once

#include "model/Player.h"

namespace simmer::test {

/// The rows of the small catalogue. An object's id is 100 times its class, plus a running number; it unlocks at level 1
/// and costs 100 coins unless said otherwise.
namespace id {
inline constexpr std::uint32_t kTable = 101;
inline constexpr std::uint32_t kChair = 201;
inline constexpr std::uint32_t kStove = 301;
inline constexpr std::uint32_t kOven = 401;
inline constexpr std::uint32_t kCashbox = 801;
inline constexpr std::uint32_t kRadio = 901;
inline constexpr std::uint32_t kTrophy = 902; ///< golden, 3 gems, level 2
inline constexpr std::uint32_t kWindow = 1001;
inline constexpr std::uint32_t kCounter = 1101;
inline constexpr std::uint32_t kWallpaper = 1201;
inline constexpr std::uint32_t kFloorTile = 1301;
inline constexpr std::uint32_t kDoor = 1501;

inline constexpr std::uint32_t kEggs = 1;  ///< stove; costs 15; 60 s; 8 plates at 6; 10 experience
inline constexpr std::uint32_t kStew = 2;  ///< stove; costs 250; 8 hours; 200 plates at 5; 90 experience
inline constexpr std::uint32_t kPizza = 3; ///< oven, level 3; costs 100; 30 minutes; 40 plates at 8; 35 experience
} // namespace id

/// Fills the tables with the rows above, the built-in rows, and ten levels at 0, 100, 200 … experience. No goals,
/// badges, collections or gifts, so nothing opens unasked. The pictures are ones that the package has.
void useSmallCatalogue();

/// Fills the tables from the package's caches, as a first start does.
void usePackagedCatalogue();

/// Adds a goal that is on offer at once, and returns it.
GoalHandle addGoal(std::uint32_t goalID, std::vector<GoalRequirement> requirements,
                   std::vector<GoalReward> rewards = {});

/// The record of an empty 7 x 9 restaurant of level 1 with 1000 coins and 10 gems.
Bytes emptyRecord(std::uint32_t playerID = 1);

/// Makes such a profile the current player. Its restaurant is not shown.
Player& useNewPlayer(std::uint32_t playerID = 1);

/// Adds an object to a profile, though not to the room on screen.
LocationObject& place(Player& player, std::uint32_t objectID, int x, int y, RotationAngle angle = RotationAngle::PlusY);

} // namespace simmer::test
