/*
 * Pins down the rules a player's profile keeps while it changes: spending, levels, limits, tiles,
 * objects, tips, gifts, dish mastery and neighbors. The tests act on the player that ModelTest
 * supplies, which starts with 1000 coins and 10 gems, and read the outcome through its getters,
 * its badges, the recorded log and the list of things shown. Catalogue tables, the clock and the
 * random source are shared singletons or globals, so a test sets them before the call that depends
 * on them.
 */
#include "base/Random.h"
#include "engine/Events.h"
#include "model/ModelTest.h"
#include "model/catalogue/LevelsManager.h"
#include "protocol/messages/NeighborMessages.h"
#include "protocol/messages/ProgressMessages.h"
#include "simulation/WorldController.h"
#include "simulation/objects/Counter.h"

#include <numeric>

namespace simmer::test {
namespace {

struct Profile : ModelTest {
    static DishHandle dish(std::uint32_t id) { return DishesDB::sharedDB().findDescriptor(id); }

    static GiftHandle gift(GiftClass giftClass, std::uint32_t item, std::uint32_t amount)
    {
        return std::make_shared<GiftDescriptor>(1, giftClass, item, amount, false, false);
    }

    // Puts a counter in row 0 at the column equal to the current object count, so successive
    // counters do not overlap. A dish ID of 0 leaves it empty.
    Counter& addCounter(std::uint32_t dishID = 0, std::uint32_t plates = 0)
    {
        auto& counter =
            dynamic_cast<Counter&>(place(player, id::kCounter, static_cast<int>(player.getObjectsCount()), 0));
        if (dishID != 0)
            counter.store(dish(dishID), plates);
        return counter;
    }
};

TEST_F(Profile, SpendsNoMoreThanItHasAndCountsItForBadges)
{
    // One more than the balance is refused whole: nothing is taken, and the badge totals below
    // count just the 1000 and the 4 really spent.
    EXPECT_FALSE(player.useCoins(1001));
    EXPECT_FALSE(player.useGems(11));
    EXPECT_TRUE(player.useCoins(1000));
    EXPECT_TRUE(player.useGems(4));

    EXPECT_EQ(player.getCoins(), 0u);
    EXPECT_EQ(player.getGems(), 6u);
    EXPECT_EQ(player.badges.getProgressForGoal(BadgeGoalType::CoinsSpent), 1000u);
    EXPECT_EQ(player.badges.getProgressForGoal(BadgeGoalType::GemsSpent), 4u);
    EXPECT_EQ(Player().getCoins() + Player().getGems(), 0u);
}

TEST_F(Profile, PlayCannotChangeAVisitedProfile)
{
    Player visited{DataBuffer(emptyRecord(2))};
    visited.addCoins(5, true);
    visited.addGems(5, true);
    visited.addExperience(500);
    visited.addHappiness();
    visited.consumeHappiness();
    // A single call could cancel the addHappiness above and hide that both had worked; the second
    // one would leave a difference in the record.
    visited.consumeHappiness();

    EXPECT_FALSE(visited.useCoins(1));
    EXPECT_FALSE(visited.useGems(1));
    EXPECT_EQ(visited.Serialize(false, false, false).getData(), emptyRecord(2));
}

// A level here costs 100 experience. 99 leaves 1 to go; 151 more makes 250, which is past both 100
// and 200, yet one call lifts the player just to level 2. The distance to the next level is then
// 200 - 250 = -50, which is logged as abnormal.
TEST_F(Profile, RisesOneLevelACallAndStopsAtTheTop)
{
    const auto listener = events::listen("PLAYER_LEVEL_UP", [&](Counted*) { shown.push_back("event"); });
    player.addExperience(99);
    EXPECT_EQ(player.getExperienceToNextLevel(), 1);
    EXPECT_THAT(shown, IsEmpty());

    player.addExperience(151);
    EXPECT_EQ(player.getLevel(), 2u);
    EXPECT_THAT(shown, ElementsAre("level up", "event"));
    EXPECT_EQ(player.getExperienceToNextLevel(), -50);
    EXPECT_THAT(log.take(), Contains(HasSubstr("Abnormal situation: negative experience are needed!")));

    // With this table level 3 needs 250, which the player already has, so adding 0 is enough to
    // rise. Level 3 is then the top, and the next 40 are dropped.
    LevelsManager::sharedManager().setExperienceLevels({0, 100, 250});
    player.addExperience(0);
    player.addExperience(40);
    EXPECT_EQ(player.getLevel(), 3u);
    EXPECT_EQ(player.getExperience(), 250u);
}

TEST_F(Profile, AmountsStopAtWhatTheRecordHolds)
{
    // 300 levels, needing 0 to 299 experience, so that the table does not end before the level
    // reaches 255.
    std::vector<std::uint32_t> levels(300);
    std::iota(levels.begin(), levels.end(), 0);
    LevelsManager::sharedManager().setExperienceLevels(levels);
    for (int i = 0; i < 300; ++i) {
        // Coins, gems and experience pass UINT32_MAX within 43 rounds, and popularity would reach
        // 300000 against a limit of 65535. Each must stick at its limit and not wrap round.
        player.addCoins(100'000'000, false);
        player.addGems(100'000'000, false);
        player.addExperience(100'000'000);
        player.addPopularity(1000);
        player.addHappiness();
    }

    // Read back from the saved bytes, so the limits are shown to hold in the record as well as in
    // memory.
    const Player copy(player.Serialize(false, false, false));
    EXPECT_THAT((std::array{copy.getCoins(), copy.getGems(), copy.getExperience()}), testing::Each(UINT32_MAX));
    EXPECT_EQ(copy.getLevel(), 255u);
    EXPECT_EQ(copy.getPopularity(), 65535u);
    EXPECT_EQ(player.getHappiness(), 100u);
    // One call more than the 100 points, to show that happiness stays at 0 and does not wrap.
    for (int i = 0; i < 101; ++i)
        player.consumeHappiness();
    EXPECT_EQ(player.getHappiness(), 0u);
}

TEST_F(Profile, TimeAwayIsNeverNegative)
{
    EXPECT_EQ(player.getDeltaFromLastSession(), 0u) << "never saved";
    // The second flag stamps the save time, from which the time away is counted.
    player.Serialize(false, true, false);
    deviceClock::advance(90);
    EXPECT_EQ(player.getDeltaFromLastSession(), 90u);
    // The clock now stands 10 seconds before the save; an unsigned difference would be enormous.
    deviceClock::advance(-100);
    EXPECT_EQ(player.getDeltaFromLastSession(), 0u);
}

// The restaurant starts 7 wide and 9 high. Writes outside it are ignored, which shows once it
// grows: the cells that come into range read 0 and not the values written to them earlier.
TEST_F(Profile, WallsAndFloorEndWithTheRestaurant)
{
    for (int x = -2; x < 30; ++x) {
        for (int y = -2; y < 30; ++y)
            player.setFloorTile(x, y, 1000 + 100 * x + y);
        player.setWallpaper(x, -1, 100 + x);
        player.setWallpaper(-1, x, 200 + x);
    }
    EXPECT_EQ(player.getFloorTile(6, 8), 1608u);
    EXPECT_EQ(player.getWallpaper(6, -1), 106u);
    EXPECT_EQ(player.getWallpaper(-1, 8), 208u);
    // Column 0 reads its wall piece whatever the row: 100 + 0, as set at (0, -1). The corner (-1,
    // -1) has no piece, though the loop writes to it twice.
    EXPECT_EQ(player.getWallpaper(0, 4), 100u);
    EXPECT_EQ(player.getWallpaper(-1, -1), 0u);

    player.setRestaurantSize(40, 40);
    // 40 by 40 is cut to the largest size, 23 by 26.
    EXPECT_EQ(player.getRestaurantWidth(), 23);
    EXPECT_EQ(player.getRestaurantHeight(), 26);
    EXPECT_THAT((std::array{player.getFloorTile(7, 0), player.getFloorTile(0, 9), player.getWallpaper(7, -1),
                            player.getWallpaper(-1, 9), player.getFloorTile(23, 26)}),
                testing::Each(0u));
}

TEST_F(Profile, KeepsItsObjectsAndItsInventory)
{
    const Weak<LocationObject> stove = &place(player, id::kStove, 0, 0);
    place(player, id::kTable, 1, 0);
    place(player, id::kOven, 2, 0);
    // Clears what is still held for this frame, so that the stove's survival below is due to
    // removeObject alone.
    releaseFrameObjects();
    EXPECT_EQ(player.getAppliancesCount(), 2u);

    player.removeObject(stove);
    // Removing an object that is already out must not take another with it: the table and the oven
    // move down to indexes 0 and 1.
    player.removeObject(stove);
    EXPECT_EQ(player.getObjectAtIndex(1)->getX(), 2);
    EXPECT_EQ(player.getObjectAtIndex(2), nullptr);
    EXPECT_TRUE(stove) << "it may be in the middle of its own handler";
    releaseFrameObjects();
    EXPECT_FALSE(stove);

    player.storeItem(id::kChair);
    player.storeItem(id::kChair);
    EXPECT_TRUE(player.takeStoredItem(id::kChair));
    EXPECT_FALSE(player.takeStoredItem(id::kTable));
    EXPECT_EQ(player.getStoredAmount(id::kChair), 1u);

    EXPECT_EQ(player.getMaxAppliances(), 2u);
    player.addExtraAppliance();
    // One call is needed for each level, because a call never rises more than one.
    for (int level = 2; level <= 10; ++level)
        player.addExperience(100);
    EXPECT_EQ(player.getMaxAppliances(), 5u);
}

TEST_F(Profile, TipsGoToTablesWithoutAny)
{
    LocationObject& first = place(player, id::kTable, 1, 1);
    place(player, id::kChair, 1, 2);
    LocationObject& second = place(player, id::kTable, 3, 3);
    // A fixed draw makes the choice between the two bare tables repeatable; here it lands on the
    // second.
    setRandomSource([] { return 3; });
    EXPECT_EQ(player.getTableWithoutTips(), &second);

    // Tips are tied to a table by column and row, so these belong to the table at 3, 3.
    player.addTips({70, 3, 3});
    EXPECT_EQ(player.getTableWithoutTips(), &first);
    player.addTips({71, 1, 1});
    EXPECT_EQ(player.getTableWithoutTips(), nullptr);
    EXPECT_EQ(player.getTipsAtTable(nullptr), nullptr);

    player.consumeTips(*player.getTipsAtTable(&second));
    EXPECT_FALSE(player.hasTipsAtTable(&second));
    EXPECT_EQ(player.getTipsAtTable(&first)->getEntryID(), 71u);
}

TEST_F(Profile, DishGiftMergesCountersToMakeRoom)
{
    const GiftHandle pizza = gift(GiftClass::Dish, id::kPizza, 5000);
    Counter& stew = addCounter(id::kStew, 1);
    Counter& eggs = addCounter(id::kEggs, 3);
    std::string error;
    // Both counters are taken by different dishes, so pizza has nowhere to go, while stew can join
    // the stew already there.
    EXPECT_FALSE(player.canApplyGift(pizza, &error));
    EXPECT_EQ(error, "Your restaurant doesn't have an empty counter. Buy a counter to server your food now?");
    EXPECT_TRUE(player.canApplyGift(gift(GiftClass::Dish, id::kStew, 1)));

    // A second counter of eggs makes room: 3 + 4 = 7 eggs gather on the earlier counter, and the
    // later one is free for the pizza.
    Counter& moreEggs = addCounter(id::kEggs, 4);
    ASSERT_TRUE(player.canApplyGift(pizza));
    player.applyGift(pizza);
    player.applyGift(gift(GiftClass::Dish, id::kStew, 9));

    EXPECT_EQ(stew.getStoredAmount(), 10u);
    EXPECT_EQ(eggs.getStoredAmount(), 7u);
    EXPECT_EQ(moreEggs.getStoredDish(), dish(id::kPizza));
    EXPECT_EQ(moreEggs.getStoredAmount(), 5000u);
}

TEST_F(Profile, RefusesGiftsThatWouldGiveNothingOrTooMuch)
{
    // An empty counter rules out lack of room as the reason for refusing the dish gifts.
    addCounter();
    // No gift at all, two classes that cannot be given, two IDs that the catalogue lacks, and an
    // amount one above the limit of 1000.
    for (const GiftHandle& invalid :
         {GiftHandle(), gift(GiftClass::None, id::kChair, 1), gift(GiftClass{3}, id::kChair, 1),
          gift(GiftClass::Dish, 99, 1), gift(GiftClass::Object, 99, 1), gift(GiftClass::Object, id::kChair, 1001)}) {
        std::string error;
        EXPECT_FALSE(player.canApplyGift(invalid, &error));
        EXPECT_EQ(error, "Invalid gift.");
        // Applying without regard to the refusal must change nothing either.
        player.applyGift(invalid);
    }
    EXPECT_THAT(player.getInventory(), IsEmpty());

    const GiftHandle chairs = gift(GiftClass::Object, id::kChair, 1000);
    EXPECT_TRUE(player.canApplyGift(chairs));
    player.applyGift(chairs);
    EXPECT_EQ(player.getStoredAmount(id::kChair), 1000u);
}

TEST_F(Profile, MastersADishAtItsFifthFifteenthAndFortyFifthCooking)
{
    std::vector<int> rises;
    for (int cooking = 1; cooking <= 60; ++cooking)
        if (player.cookingLevels.increaseDishExperience(id::kEggs))
            rises.push_back(cooking);
    EXPECT_THAT(rises, ElementsAre(5, 15, 45));
    EXPECT_EQ(player.cookingLevels.getDishLevel(id::kStew), 0u);

    // Adds a fourth level at 47. The count stopped at 45 when the third was reached, so the next
    // cooking makes 46 and the one after it 47. Had cookings 46 to 60 been counted, the first call
    // would already rise.
    DishExpLevelsDB::sharedDB().addExperienceLevel(4, 47, 0, 0);
    EXPECT_FALSE(player.cookingLevels.increaseDishExperience(id::kEggs)) << "nothing was counted at the top";
    EXPECT_TRUE(player.cookingLevels.increaseDishExperience(id::kEggs));
}

TEST_F(Profile, ServersMasteryGoesToTheShownPlayer)
{
    WorldController::sharedController().setPlayer(&player);
    // Level 1 with 14 cookings, one short of the 15 that level 2 takes, so a single cooking proves
    // that both numbers arrived.
    const ServerMessage reply = CookingLevelsMessage{{{id::kEggs, 1, 14}}};
    // A missing reply must be ignored.
    DishesDB::sharedDB().updateDishLevelsCallback(nullptr);
    DishesDB::sharedDB().updateDishLevelsCallback(&reply);

    EXPECT_TRUE(player.cookingLevels.increaseDishExperience(id::kEggs));
    EXPECT_EQ(player.cookingLevels.getDishLevel(id::kEggs), 2u);
}

TEST_F(Profile, ListsEachNeighborOnce)
{
    const auto neighbor = [](std::uint32_t id, const char* name, bool takesGifts = false) {
        return FriendMessage{.player = {.playerID = id, .name = name}, .canReceiveGifts = takesGifts};
    };
    FriendsManager& friends = player.friends;
    // The second argument decides what happens to a neighbor already listed: true replaces the
    // entry in its place, false keeps the old one. A new neighbor is added either way.
    friends.addFriend(neighbor(1, "Ann"), false);
    friends.addFriend(neighbor(2, "Bob"), true);
    friends.addFriend(neighbor(2, "ignored"), false);
    friends.addFriend(neighbor(1, "Anna", true), true);
    ASSERT_EQ(friends.getLoadedFriends().size(), 2u);
    EXPECT_EQ(friends.getLoadedFriends()[0]->player.name, "Anna");
    EXPECT_TRUE(friends.getLoadedFriends()[0]->player.getCanReceiveGifts());
    EXPECT_EQ(friends.getLoadedFriends()[1]->player.name, "Bob");

    // The amount is kept apart from the loaded list. An unknown ID leaves it alone, and removing a
    // second neighbor at 0 must not wrap it.
    friends.setFriendsAmount(1);
    friends.removeFriend(3);
    EXPECT_EQ(friends.getFriendsAmount(), 1u);
    friends.removeFriend(1);
    friends.removeFriend(2);
    EXPECT_EQ(friends.getFriendsAmount(), 0u);
    EXPECT_FALSE(friends.isExists(neighbor(1, "")));
}

// getOutdatedPage counts pages from 1 and answers 0 when none is stale, whereas pageUpdated takes
// an index from 0. A page is still fresh at exactly 300 seconds.
TEST_F(Profile, NeighborPagesGoStaleAfterFiveMinutes)
{
    FriendsManager& friends = player.friends;
    friends.pageLoaded();
    friends.pageLoaded();
    deviceClock::advance(300);
    EXPECT_EQ(friends.getOutdatedPage(), 0u);
    deviceClock::advance(1);
    EXPECT_EQ(friends.getOutdatedPage(), 1u);
    friends.pageUpdated(0);
    // Index 2 is past the two loaded pages and is ignored, so the second page stays stale.
    friends.pageUpdated(2);
    EXPECT_EQ(friends.getOutdatedPage(), 2u);

    DataBuffer record(emptyRecord());
    player.parse(record);
    EXPECT_EQ(friends.getLoadedPages(), 0u);
}

} // namespace
} // namespace simmer::test
