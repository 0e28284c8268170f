/*
 * Checks the content loaded from the package folder against the catalogue tables and against the
 * player model. The fixture loads that content and fills the catalogue before a test body runs.
 * One test packs both sets of tables and compares the bytes, another sends restaurant records
 * through Player and back, and the last makes the starting restaurant the current player and looks
 * at what a new player gets.
 */
#include "content/Content.h"
#include "model/catalogue/CatalogueMessages.h"
#include "simulation/objects/Counter.h"
#include "support/Catalogue.h"
#include "support/LogRecorder.h"

#include <gmock/gmock.h>

namespace simmer::test {
namespace {

/// The content as the server loads it, against the game's tables as the packaged caches fill them.
struct PackagedContent : testing::Test {
    // Members are initialised before this body runs, so content is already loaded, with log
    // constructed ahead of it, when the catalogue is filled.
    PackagedContent() { usePackagedCatalogue(); }

    LogRecorder log;
    // value() throws when loading gave no content, so the test fails before its body starts.
    content::Content content = content::load(packageFolder() / "content").content.value();
};

TEST_F(PackagedContent, TablesGiveBackWhatTheCachesHeld)
{
    ObjectsMessage objects = catalogue::allObjects();
    // The catalogue also lists Expansion objects, which content.objects does not hold, so they
    // must go before the bytes can match.
    std::erase_if(objects.items,
                  [](const ObjectMessage& row) { return ObjectClass{row.objectClass} == ObjectClass::Expansion; });
    const std::pair<ServerMessage, ServerMessage> tables[] = {{objects, content.objects},
                                                              {catalogue::allDishes(), content.dishes},
                                                              {catalogue::allGoals(), content.goals},
                                                              {catalogue::allCollectibles(), content.collectibles},
                                                              {catalogue::allBadges(), content.achievements},
                                                              {catalogue::allGifts(), content.gifts},
                                                              {catalogue::allBonuses(), content.bonuses}};
    // Equal bytes mean the same rows in the same order with the same packed fields; the message ID
    // tells which table differs.
    for (const auto& [rebuilt, source] : tables)
        EXPECT_EQ(rebuilt.pack().getData(), source.pack().getData()) << int{source.getMessageID()};
}

TEST_F(PackagedContent, PlayerReadsEveryRestaurantAndWritesItBackTheSame)
{
    // Without this, an empty list would leave just the starting restaurant to check, and the test
    // would still pass.
    ASSERT_FALSE(content.houses.empty());
    content.houses.push_back(content.start);
    for (const content::Restaurant& restaurant : content.houses) {
        const Bytes record = restaurant.record(12, "ABCDEF");
        Player player{DataBuffer(record)};
        // With the three flags false the record is written in the current layout and without a new
        // save time, so it can equal its input.
        EXPECT_EQ(player.Serialize(false, false, false).getData(), record) << restaurant.key;
        // take() also empties the log, so a line about one restaurant is not blamed on the next.
        EXPECT_THAT(log.take(), testing::Not(testing::Contains(testing::HasSubstr("Corrupted")))) << restaurant.key;
    }
}

TEST_F(PackagedContent, NewPlayerStartsWithTheTutorialsRestaurant)
{
    Player::setCurrentPlayer(std::make_unique<Player>(DataBuffer(content.start.record(12, "ABCDEF"))));
    Player& player = *Player::getCurrentPlayer();
    std::vector<std::array<int, 4>> objects;
    for (const LocationObject* object : player.getObjects())
        objects.push_back({static_cast<int>(object->getObjectClass()), object->getX(), object->getY(),
                           static_cast<int>(object->getAngle())});

    // Class, column, row, facing.
    EXPECT_EQ(objects, (std::vector<std::array<int, 4>>{{15, -1, 7, 4},
                                                        {8, 2, 7, 1},
                                                        {3, 2, 0, 1},
                                                        {11, 4, 0, 1},
                                                        {1, 4, 3, 1},
                                                        {1, 4, 6, 1},
                                                        {2, 3, 3, 2},
                                                        {2, 3, 6, 2},
                                                        {9, 6, 0, 1}}));
    // The ID is the 12 given to record(), and a last update of 0 is that of a profile never saved.
    EXPECT_THAT((std::array{player.getID(), player.getCoins(), player.getGems(), player.getHappiness(),
                            player.getLastUpdate()}),
                testing::ElementsAre(12, 1000, 10, 30, 0));
    EXPECT_EQ(player.getRestaurantName(), "Guest");
    // Row -1 and column -1 address the two walls; 0 would be a bare spot.
    EXPECT_THAT((std::array{player.getFloorTile(6, 8), player.getWallpaper(6, -1), player.getWallpaper(-1, 8)}),
                testing::Each(testing::Ne(0u)));
    EXPECT_THAT(player.goals.lookForFinishedGoals(), testing::IsEmpty());
    EXPECT_FALSE(GoalsDB::sharedDB().getCurrentGoals(1, {}).empty());
}

} // namespace
} // namespace simmer::test
