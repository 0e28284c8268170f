/*
 * Fills the game's shared catalogue tables for tests and makes player profiles to go with them.
 * useSmallCatalogue() builds its rows in code, with helpers that turn a short key into picture
 * names, while usePackagedCatalogue() decodes the caches that come with the game. Both add the
 * built-in rows first and then hand their own to catalogue::merge(). place() looks its object up
 * in those tables, so one of the two has to run before it.
 */
#include "support/Catalogue.h"

#include "model/catalogue/CatalogueMessages.h"
#include "model/catalogue/ObjectsDB.h"
#include "protocol/messages/CatalogueCache.h"
#include "simulation/objects/LocationObject.h"
#include "simulation/objects/LocationObjectsFactory.h"

#include <fmt/format.h>

namespace simmer::test {
namespace {

std::vector<std::string> pictures(const std::string& stem, std::initializer_list<int> numbers)
{
    std::vector<std::string> names;
    // Numbers may repeat: {1, 2, 1, 2} gives four facings that share two pictures.
    for (const int number : numbers)
        names.push_back(fmt::format("{}_{}.png", stem, number));
    return names;
}

ObjectMessage object(std::uint32_t objectID, std::string name, const std::string& key,
                     std::initializer_list<int> facings = {1, 2, 3, 4})
{
    // The class comes out of the id: 1501 / 100 is 15, the class of doors. An id of 25600 or more
    // would no longer fit the 8 bits.
    return {.entryID = objectID,
            .objectClass = static_cast<std::uint8_t>(objectID / 100),
            .name = std::move(name),
            .priceType = static_cast<std::uint8_t>(PriceType::Coins),
            .price = 100,
            .unlockLevel = 1,
            .foodAnchorX = 32,
            .foodAnchorY = 44,
            .localSkinImages = pictures("object_" + key, facings)};
}

ObjectsMessage objects()
{
    ObjectMessage trophy = object(id::kTrophy, "Trophy", "trophy");
    trophy.priceType = static_cast<std::uint8_t>(PriceType::Gems);
    trophy.price = 3;
    trophy.unlockLevel = 2;
    trophy.options = kGoldenOption;
    return {{object(id::kTable, "Table", "pine_table"), object(id::kChair, "Chair", "pine_chair"),
             object(id::kStove, "Stove", "stove"), object(id::kOven, "Oven", "oven"),
             object(id::kCashbox, "Cash Desk", "pine_desk"), object(id::kRadio, "Radio", "radio"), trophy,
             object(id::kWindow, "Window", "window", {1, 2, 1, 2}), object(id::kCounter, "Counter", "pine_counter"),
             object(id::kWallpaper, "Wallpaper", "mint_stripes", {1, 2, 1, 2}),
             object(id::kFloorTile, "Floor Tile", "honey_tiles", {1, 1, 1, 1}), object(id::kDoor, "Door", "red_door")}};
}

DishMessage withPictures(DishMessage dish, const std::string& key)
{
    dish.localImages = pictures("dish_" + key, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    dish.localIcons = pictures("dish_" + key + "_icon", {1, 2, 2, 4, 4, 4, 4, 4, 4});
    return dish;
}

// The values are matched to the members of DishMessage by position, so two swapped numbers would
// still compile and give a different dish.
DishesMessage dishes()
{
    // Id, class, appliance, name, cost, seconds, plate price, plates, experience, level.
    return {{withPictures({id::kEggs, 0, 1, "Bacon & Eggs", 15, 60, 6, 8, 10, 1}, "bacon_eggs"),
             withPictures({id::kStew, 0, 1, "Stew", 250, 8 * 3600, 5, 200, 90, 1}, "stew"),
             withPictures({id::kPizza, 0, 2, "Pizza", 100, 1800, 8, 40, 35, 3}, "pizza")}};
}

} // namespace

void useSmallCatalogue()
{
    catalogue::addBuiltInRows();
    const LevelExperienceMessage levels{{0, 100, 200, 300, 400, 500, 600, 700, 800, 900}};
    // Each table is turned into a ServerMessage first, so that one loop can merge three different
    // types.
    for (const ServerMessage& table : std::initializer_list<ServerMessage>{objects(), dishes(), levels})
        catalogue::merge(table, catalogue::Source::Cache);
}

void usePackagedCatalogue()
{
    using namespace catalogueCache;
    catalogue::addBuiltInRows();
    // Both reading and decoding go through value(), so a missing or unreadable cache stops the
    // test there instead of leaving a table short.
    for (const char* name :
         {kObjects, kDishes, kGoals, kCollectibles, kAchievements, kGifts, kBonuses, kExpand, kBalance, kExperience})
        catalogue::merge(decode(readFile(packageFolder() / "Data" / name).value()).value(), catalogue::Source::Cache);
}

GoalHandle addGoal(std::uint32_t goalID, std::vector<GoalRequirement> requirements, std::vector<GoalReward> rewards)
{
    const auto goal = std::make_shared<GoalDescriptor>();
    goal->setGoalID(goalID);
    goal->setName(fmt::format("Goal {}", goalID));
    goal->setLocalIcon("goal_open_doors.png");
    goal->setRequirements(std::move(requirements));
    goal->setRewards(std::move(rewards));
    GoalsDB::sharedDB().insertGoal(goal);
    return goal;
}

Bytes emptyRecord(std::uint32_t playerID)
{
    Player player;
    player.setCoins(1000);
    player.setGems(10);
    DataBuffer record = player.Serialize(false, false, false);
    // Only the server gives out ids, so there is no setter. The id is the record's first field.
    record.writeInt(playerID);
    return std::move(record).takeData();
}

Player& useNewPlayer(std::uint32_t playerID)
{
    // The profile is read from a record instead of being set up directly, because the record is
    // the way to give it an id.
    Player::setCurrentPlayer(std::make_unique<Player>(DataBuffer(emptyRecord(playerID))));
    return *Player::getCurrentPlayer();
}

LocationObject& place(Player& player, std::uint32_t objectID, int x, int y, RotationAngle angle)
{
    const auto object =
        LocationObjectsFactory::sharedFactory().objectFromDescriptor(ObjectsDB::sharedDB().findDescriptor(objectID));
    object->setLocation(x, y);
    object->setAngle(angle);
    // Added last, with tile and angle already set. The local handle ends with this call, so the
    // returned reference rests on the profile's own hold on the object.
    player.addObject(object);
    return *object;
}

} // namespace simmer::test
