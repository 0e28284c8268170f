/*
 * Drives a player's badge counters and collectible drops through gameplay calls, then compares
 * what was counted, announced and paid out. Tests merge badge or collection descriptions into the
 * catalogue first, because levels and drops are worked out from those entries. They then call the
 * player's badges and collectibles directly, or go through its goals, which feed both.
 * Announcements are read back from the fixture's shown list, drop notices from its notices.
 */
#include "base/Random.h"
#include "model/ModelTest.h"
#include "model/catalogue/CatalogueMessages.h"
#include "model/catalogue/CollectiblesDB.h"
#include "protocol/messages/ProgressMessages.h"
#include "support/Pictures.h"

namespace simmer::test {
namespace {

// The two members are references into the fixture's player, so assigning an empty value to one
// resets the player's own state and not a copy.
struct Rewards : ModelTest {
    PlayerBadges& badges = player.badges;
    PlayerCollectibles& collectibles = player.collectibles;

    static void setBadge(std::uint32_t id, std::uint8_t counter, std::uint32_t bronze, std::uint32_t silver,
                         std::uint32_t gold, bool hidden = false)
    {
        catalogue::merge(AchievementsMessage{{{.entryID = id,
                                               .goalType = counter,
                                               .bronzeGoal = bronze,
                                               .silverGoal = silver,
                                               .goldGoal = gold,
                                               .hidden = hidden}}},
                         catalogue::Source::Cache);
    }

    static void setCollection(CollectibleMessage collection)
    {
        catalogue::merge(CollectiblesMessage{{std::move(collection)}}, catalogue::Source::Cache);
    }

    // Counts come back in the order of the ids asked for, so one ElementsAre can check several
    // items at once.
    std::vector<int> held(std::initializer_list<std::uint32_t> items) const
    {
        std::vector<int> counts;
        for (const std::uint32_t item : items)
            counts.push_back(collectibles.collectedAmountForItem(item));
        return counts;
    }
};

// A chance of 100 makes every drop certain, and with one collection to a bit there is no choice to
// make, so the random source can stay as it is.
TEST_F(Rewards, EachActivityFeedsItsOwnCounterAndDrop)
{
    // One collection for each occasion, whose only item has the occasion's bit for its id.
    for (std::uint32_t bit = 1; bit <= 0x80; bit *= 2)
        setCollection({.entryID = bit, .items = {{bit, "", "", 100}}, .dropAction = bit});
    // The object is captured by value because the returned action runs after buy() has ended.
    const auto buy = [&](std::uint32_t object) { return [this, object] { player.goals.itemPurchased(object); }; };
    // A row holds the action, the badge counter it must raise and the bit of the collection it
    // must draw from. Counter 0 is a real counter, which a door or a cashbox raises to 1, whereas
    // drop 0 equals no bit and so expects no item.
    const std::tuple<std::function<void()>, std::uint32_t, std::uint32_t> cases[] = {
        {buy(id::kTable), 3, 0x02},
        {buy(id::kChair), 3, 0x04},
        {buy(id::kOven), 7, 0x08},
        {buy(id::kRadio), 5, 0x10},
        {buy(id::kWindow), 4, 0x10},
        {buy(id::kWallpaper), 14, 0x10},
        {buy(id::kFloorTile), 15, 0x10},
        {buy(id::kCounter), 6, 0x20},
        {buy(id::kDoor), 0, 0},
        {buy(id::kCashbox), 0, 0},
        {[&] { player.goals.dishServed(id::kEggs); }, 10, 0x01},
        {[&] { player.goals.friendAdded(1); }, 8, 0},
        {[&] { badges.giveTips(), collectibles.giveTips(); }, 9, 0x40},
        {[&] { badges.collectTips(), collectibles.collectTips(); }, 13, 0x80},
        {[&] { badges.receiveGift(); }, 11, 0},
        {[&] { badges.sendGift(); }, 12, 0},
    };
    for (const auto& [action, counter, drop] : cases) {
        // Both are emptied for each row, so a count of 1 can come only from that row's action.
        badges = {};
        collectibles = {};
        action();
        // All counters are compared, not just the expected one, so an activity that also feeds a
        // second counter fails here.
        for (std::uint32_t each = 0; each < kBadgeCounters; ++each)
            EXPECT_EQ(badges.getProgressForGoal(BadgeGoalType{each}), each == counter ? 1u : 0u) << counter;
        for (std::uint32_t bit = 1; bit <= 0x80; bit *= 2)
            EXPECT_EQ(collectibles.collectedAmountForItem(bit), bit == drop ? 1 : 0) << counter;
    }
}

TEST_F(Rewards, BadgeIsAnnouncedOnlyWhenItsLevelRises)
{
    setBadge(1, 1, 10, 50, 100);
    setBadge(2, 1, 1, 2, 3, true);
    // A bronze goal of 0 is met before anything happens, yet it must not be announced.
    setBadge(3, 2, 0, 5, 6);
    // Goal type 200 must be harmless: its progress reads as 0 below and its badge is not
    // announced.
    setBadge(4, 200, 1, 2, 3);
    // The total of 9 is one short of badge 1's bronze goal; hidden badge 2 has passed all its
    // goals but stays unannounced.
    badges.spendCoins(9);
    EXPECT_THAT(shown, IsEmpty());
    EXPECT_EQ(badges.getProgressForGoal(BadgeGoalType{200}), 0u);

    // The total reaches 10 and announces tier 0; at 11 the level is unchanged, so the second call
    // adds nothing.
    badges.spendCoins(1);
    badges.spendCoins(1);
    // Bronze moves to 20, above the current 11. When the next 9 coins bring the total to 20, tier
    // 0 must not be announced again.
    setBadge(1, 1, 20, 50, 100);
    badges.updateBadges();
    badges.spendCoins(9);
    // Wrapping around would turn 20 + UINT32_MAX into 19, below every goal. The expected tier 2
    // needs a total that stays high, and it comes without a separate notice for silver.
    badges.spendCoins(UINT32_MAX);
    EXPECT_THAT(shown, ElementsAre("badge 1 tier 0", "badge 1 tier 2"));
}

TEST_F(Rewards, ServersBadgeProgressIsRecordedSilently)
{
    setBadge(1, 10, 10, 50, 100);
    setBadge(2, 16, 10, 50, 100);
    badges.updateBadges();
    // 65537 is 65536 + 1 and has to land on badge 1: no other entry can give counter 10 its 98.
    // The entry for badge 2 names counter 16, and badge 3 is not in the catalogue.
    const ServerMessage reply = AchievementsProgressMessage{{{65537, 98}, {2, 98}, {3, 98}}};
    badges.updateAchievementsProgressCallback(&reply);
    // 98 + 1 = 99 is past silver, but that level was already reached with the server's figure, so
    // nothing is shown. The next dish makes 100 and announces gold.
    badges.cookDish();
    EXPECT_THAT(shown, IsEmpty());

    badges.cookDish();
    EXPECT_THAT(shown, ElementsAre("badge 1 tier 2"));
}

// Hidden collection 2 takes no part, so the first draw of each dish chooses between collections 1
// and 3.
TEST_F(Rewards, DropPicksACollectionThenAnItemThenRollsItsChance)
{
    setCollection({.entryID = 1, .dropAction = 1});
    setCollection({.entryID = 2, .items = {{20, "", "", 100}}, .dropAction = 1, .hidden = true});
    setCollection({.entryID = 3, .items = {{30, "", "", 0}, {31, "", "", 25}}, .dropAction = 1});
    // Dish one draws 0 and gets collection 1, which has no items, so it stops there. Dish two
    // draws 1, 0, 0: collection 3, item 30, chance 0, no drop. Dish three draws 1, 1, 25: item 31,
    // but 25 is not below 25. Dish four draws 3, 3, 124, which reduce to 1, 1 and 24, and 24 is
    // below 25.
    std::deque<long> draws{0, 1, 0, 0, 1, 1, 25, 3, 3, 124};
    setRandomSource([&] {
        // at() throws on an empty queue, so one draw too many fails the test; the emptiness check
        // below catches one too few.
        const long draw = draws.at(0);
        draws.pop_front();
        return draw;
    });
    for (int i = 0; i < 4; ++i)
        collectibles.cookDish();

    EXPECT_THAT(draws, IsEmpty());
    EXPECT_THAT(held({20, 30, 31}), ElementsAre(0, 0, 1));
    EXPECT_THAT(log.take(), Contains("Show collectible item 31"));
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(Rewards, DropNoticeShrinksItsIconOrGoesWithout)
{
    usePackagedArt();
    for (const char* icon : {"object_red_door_1.png", "no_such_icon.png"}) {
        // The same entryID is merged twice, so the second pass replaces the icon and keeps item
        // 10, whose count reaches 2.
        setCollection({.entryID = 1, .items = {{10, "", icon, 100}}, .dropAction = 1});
        collectibles.cookDish();
    }

    ASSERT_EQ(notices.size(), 2u);
    ASSERT_EQ(notices[0]->children().size(), 1u);
    EXPECT_FLOAT_EQ(notices[0]->children()[0]->scaledSize().height, 50);
    // Without a picture the notice must still be wide enough for its text and have no child in the
    // icon's place.
    EXPECT_GT(notices[1]->width(), 350);
    EXPECT_THAT(notices[1]->children(), IsEmpty());
    EXPECT_THAT(held({10}), ElementsAre(2));
}

TEST_F(Rewards, RedeemingTakesOneOfEachItemAndPays)
{
    setCollection({.entryID = 1,
                   .items = {{10}, {11}, {12}},
                   .reward = 500,
                   .experienceAmount = 40,
                   .rewardObject = id::kTrophy});
    // A collection without items must not count as complete; paying it out would add 1 to the
    // coins checked below.
    setCollection({.entryID = 2, .reward = 1});
    collectibles.setCollectedAmountForItem(12, 1);
    // The amounts follow the collection's item order: two of item 10, one of 11. Item 12 is not
    // covered and keeps the 1 set above. Collection 9 is unknown.
    const ServerMessage reply = CollectiblesProgressMessage{{{1, {2, 1}, 6}, {9, {1}, 1}}};
    collectibles.updateCollectiblesProgressCallback(&reply);

    // The first redemption takes one of each, leaving 1, 0, 0. The second finds items 11 and 12
    // used up and changes nothing.
    for (const std::uint32_t collection : {1, 1, 2, 9})
        collectibles.redeemCollectible(collection);
    EXPECT_THAT(held({10, 11, 12}), ElementsAre(1, 0, 0));
    EXPECT_EQ(player.getCoins(), 1500u);
    EXPECT_EQ(player.getExperience(), 40u);
    EXPECT_THAT(player.getInventory(), ElementsAre(id::kTrophy));
    // The server's 6 redemptions plus the one made here.
    EXPECT_EQ(CollectiblesDB::sharedDB().findDescriptor(1)->getRedeemed(), 7);

    // A negative amount must count as missing, although it is not zero.
    collectibles.setCollectedAmountForItem(11, -1);
    collectibles.setCollectedAmountForItem(12, 1);
    EXPECT_FALSE(collectibles.canRedeemCollectible(1));
}

} // namespace
} // namespace simmer::test
