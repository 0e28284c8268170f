/*
 * Checks the room as it is drawn against the world controller's index of it: where floor, walls
 * and objects lie, what a touch hits, and what placing, moving, expanding, visiting and signing in
 * do to both. The last cases cover the choices made for customers and dishes, such as which
 * counter or table is free. Tiles of the starting room run from 0 to 6 in x and 0 to 8 in y, and a
 * -1 in one coordinate names a slot on one of the two walls. An empty room hangs 7 * 9 tiles and 7
 * + 9 wall segments on the street, and several cases count from there.
 */
#include "Restaurant.h"

#include "engine/Events.h"
#include "model/catalogue/GameParametersDB.h"
#include "protocol/messages/TipsMessages.h"

namespace simmer::test {
namespace {

class World : public Restaurant {
protected:
    /// The floor tile or wall segment that hangs from this point of the street.
    Sprite* surfaceAt(Vec2 position, Vec2 anchor) const
    {
        for (const auto& child : street->children())
            if (child->position() == position && child->anchor() == anchor)
                return dynamic_cast<Sprite*>(child.get());
        return nullptr;
    }

    // Goes through the street's own transform, so a touch given in street points stays right when
    // the street is moved or scaled.
    Touch touchAt(Vec2 onStreet) const { return {.location = street->toWorld(onStreet)}; }
};

TEST_F(World, TheRoomIsLaidOutOnTheStreet)
{
    world().setFloorTile(2, 1, kFloorTile);
    world().setFloorTile(3, 1, 999);
    world().setWallpaper(-1, 3, kWallpaper);
    world().setWallpaper(2, -1, kWallpaper);
    world().setWallpaper(3, -1, 999);
    EXPECT_EQ(street->children().size(), 7 * 9 + 7 + 9);

    // A step in x moves a surface by (32, -19) and a step in y by (-32, -19). With tile (0, 0) at
    // (1082, 1005), tile (2, 1) comes to 1082 + 32 and 1005 - 57, thus (1114, 948). The places
    // given the id 999 show the empty pictures.
    const std::tuple<Vec2, Vec2, int, std::string> surfaces[] = {
        {{1114, 948}, anchor::kTop, 132, "object_honey_tiles_1.png"},
        {{1146, 929}, anchor::kTop, 143, "Game/FloorTileEmpty.png"},
        {{986, 923}, anchor::kBottomRight, 104, "object_mint_stripes_2.png"},
        {{1082, 980}, anchor::kBottomRight, 80, "Game/WallTileEmptyLeft.png"},
        {{1146, 942}, anchor::kBottomLeft, 96, "object_mint_stripes_1.png"},
        {{1178, 923}, anchor::kBottomLeft, 104, "Game/WallTileEmptyRight.png"},
    };
    for (const auto& [position, anchor, z, picture] : surfaces) {
        const Sprite* sprite = surfaceAt(position, anchor);
        ASSERT_TRUE(sprite) << picture;
        EXPECT_EQ(std::pair(sprite->z(), sprite->picture().name), std::pair(z, picture));
    }

    const auto placement = [](const LocationObject& o) { return std::tuple(o.position(), o.z(), o.getAngle()); };
    EXPECT_EQ(placement(put(kTable, 2, 1)), std::tuple(Vec2{1114, 910}, 133, PlusY));
    EXPECT_EQ(placement(put(kDoor, -1, 4)), std::tuple(Vec2{938, 910}, 127, MinusX));
    EXPECT_EQ(placement(put(kDoor, 4, -1)), std::tuple(Vec2{1226, 910}, 127, MinusY));
}

TEST_F(World, TouchesFindTheirTileOrWallSlot)
{
    street->setScale(2);
    // The first three points are tile centres: (5, 7) is at 1082 - 2 * 32 and 986 - 12 * 19. The
    // fourth lies 15 above the top corner of (0, 0) and still counts; the fifth, 45 above it, is
    // outside.
    const std::pair<Vec2, Tile> tiles[] = {{{1082, 986}, {0, 0}},
                                           {{1114, 967}, {1, 0}},
                                           {{1018, 758}, {5, 7}},
                                           {{1082, 1020}, {0, 0}},
                                           {{1082, 1050}, {-1, -1}}};
    for (const auto& [point, tile] : tiles) {
        const Touch touch = touchAt(point);
        EXPECT_EQ(world().pickIsometricTile(&touch), tile);
    }
    // Slots are 32 wide, counted from x 1082: 31 to the right is still slot 0, and 33 to the left
    // is already slot 1. At 1320 the slot would be 7, one past the last of a room 7 wide.
    const std::pair<Vec2, Tile> slots[] = {{{1113, 1020}, {0, -1}},
                                           {{1049, 1020}, {-1, 1}},
                                           {{1113, 960}, {-1, -1}},
                                           {{1320, 900}, {-1, -1}},
                                           {{9000, 0}, {-1, -1}}};
    for (const auto& [point, slot] : slots) {
        const Touch touch = touchAt(point);
        EXPECT_EQ(world().pickIsometricWall(&touch), slot);
    }
    EXPECT_EQ(world().pickIsometricTile(nullptr), grid::kNowhere);
}

TEST_F(World, TheIndexFollowsPlacingMovingAndRemoving)
{
    LocationObject& radio = put(kRadio, 1, 2);
    LocationObject& window = put(kWindow, -1, 2);
    EXPECT_FALSE(world().isTileEmpty(1, 2));
    EXPECT_TRUE(world().isTileEmpty(1, 2, true));
    EXPECT_FALSE(world().isWallEmpty(-1, 2));
    EXPECT_TRUE(world().isWallEmpty(2, -1));

    // Column 7 is one past the last, so the move is refused and the index keeps the old tile.
    world().moveObject(&radio, 7, 0);
    EXPECT_EQ(world().getObjectAtTile(1, 2), &radio);
    world().moveObject(&radio, 6, 8);
    radio.setLocation(6, 8);
    world().moveObject(&window, 6, -1);
    EXPECT_EQ(world().getObjectAtTile(6, 8), &radio);
    EXPECT_EQ(world().getObjectAtWall(6, -1), &window);
    EXPECT_TRUE(world().isTileEmpty(1, 2) && world().isWallEmpty(-1, 2));

    EXPECT_EQ(world().getObjectByName("Radio"), &radio);
    world().removeObject(&radio);
    EXPECT_TRUE(world().isTileEmpty(6, 8));
    EXPECT_FALSE(radio.parent());
    EXPECT_FALSE(world().getObjectByName("Radio"));
}

TEST_F(World, AChairTurnsToTheFirstTableBesideIt)
{
    put(kTable, 4, 3);
    const auto facingAt = [](bool keep) { return world().placeObject(&descriptor(kChair), 3, 3, keep)->getAngle(); };
    EXPECT_EQ(facingAt(true), PlusY);
    EXPECT_EQ(facingAt(false), PlusX);
    // Now two tables stand beside the chair. PlusY wins although that table came later, so the
    // order of directions decides and not the age of the tables.
    put(kTable, 3, 4);
    EXPECT_EQ(facingAt(false), PlusY);
}

TEST_F(World, PlacesOutsideTheRoomAreHarmless)
{
    const Tile places[] = {{7, 0}, {0, 9}, {127, 127}, {-1, -1}, {-128, -128}, {-128, 100}, {100, -128}};
    for (Tile place : places)
        for (std::uint32_t id : {kTable, kChair, kCashbox, kDoor})
            put(id, place.x, place.y);
    // The x is far out, but y 3 is a real slot of the left wall, so the door ends up at (-1, 3).
    // It is the one object shown after the reload.
    put(kDoor, -100, 3);
    reload();
    world().setAllObjectsVisible(true);
    characters().resetSpawnDelay();
    run();

    EXPECT_THAT(shownNodes<LocationObject>(), ElementsAre(world().getObjectAtWall(-1, 3)));
    EXPECT_EQ(world().getNumberOfAvailableTables(), 0);
    for (Tile place : places) {
        EXPECT_FALSE(world().isTileEmpty(place.x, place.y, true) || world().isWallEmpty(place.x, place.y, true));
        EXPECT_FALSE(world().getObjectAtTile(place.x, place.y) || world().getObjectAtWall(place.x, place.y));
        world().setFloorTile(place.x, place.y, kFloorTile);
        world().setWallpaper(place.x, place.y, kWallpaper);
    }
    // Removing the first object brings the next one to index 0, until none is left and the call
    // gives null.
    while (LocationObject* object = player().getObjectAtIndex(0))
        world().removeObject(object);
    run();
    EXPECT_EQ(street->children().size(), 7 * 9 + 7 + 9);
}

TEST_F(World, ExpandingRedrawsTheRoomAndFinallyHidesTheTrees)
{
    const auto trees = Node::create();
    world().setTreesNode(trees);
    // The trees go only when both sides are long enough: 23 by 23 and 21 by 25 each fall short in
    // one.
    for (const auto& [width, height, visible] : {std::tuple{23, 23, true}, {21, 25, true}, {23, 25, false}}) {
        player().setRestaurantSize(width, height);
        world().updateRestaurantExpand();
        EXPECT_EQ(street->children().size(), width * height + width + height);
        EXPECT_EQ(trees->isVisible(), visible);
    }
}

TEST_F(World, AVisitTakesTheWholeRoomDownAndBringsItBackSolid)
{
    const auto trees = Node::create();
    world().setTreesNode(trees);
    LocationObject& table = put(kTable, 1, 1);
    LocationObject& door = put(kDoor, -1, 1);
    LocationObject& stray = put(kRadio, 20, 20);
    world().setGhostMode(true);
    EXPECT_EQ(std::tuple(table.getSkin()->opacity(), door.getSkin()->opacity(), trees->opacity()),
              std::tuple(50, 255, 50));
    int changes = 0;
    const auto listening = events::listen(kCurrentPlayerChangedEvent, [&](Counted*) { ++changes; });

    const Weak<Player> neighbour = &visit();
    EXPECT_FALSE(world().isOurRestaurant());
    EXPECT_FALSE(table.parent() || stray.parent());

    // The second call finds us at home already, yet the event is sent again: one visit and two
    // returns make 3 changes.
    goHome();
    goHome();
    EXPECT_FALSE(neighbour);
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(world().getObjectAtTile(1, 1), &table);
    EXPECT_EQ(std::tuple(table.getSkin()->opacity(), trees->opacity()), std::tuple(255, 255));
    // The 3 are the table, the door and the radio at (20, 20), which hangs on the street even
    // though it lies outside the room.
    EXPECT_EQ(street->children().size(), 7 * 9 + 7 + 9 + 3);
}

TEST_F(World, OnlyAPlayerMessageSignsIn)
{
    const Weak<Player> before = &player();
    const ServerMessage other = PickTipsMessage{1};
    // Empties the host's record, so that the failure is the only call left to compare.
    host.takeCalls();
    world().setCurrentPlayer(&other);
    EXPECT_THAT(host.takeCalls(), ElementsAre(testing::HasSubstr("SetCurrentPlayer failed, invalid message")));
    EXPECT_EQ(world().getCurrentPlayer(), before.get());

    WorldController::shutdown();
    EXPECT_FALSE(WorldController::isInitialized() || before);
}

TEST_F(World, CustomersPerMinuteFollowSizeAndHappiness)
{
    EXPECT_EQ(world().getMaxVisitorsForRestaurant(), 3);
    player().setRestaurantSize(23, 25);
    while (player().getHappiness() < 100)
        player().addHappiness();
    EXPECT_EQ(world().getMaxVisitorsForRestaurant(), 87);
    GameParametersDB::sharedDB().setParameters({{"CUSTOMERS_VISITING_FUNCTION", {'I', 1}}});
    EXPECT_EQ(world().getMaxVisitorsForRestaurant(), 30);
    while (player().getHappiness() > 0)
        player().consumeHappiness();
    EXPECT_EQ(world().getMaxVisitorsForRestaurant(), 1);
}

TEST_F(World, AServedDishJoinsItsOwnPlatesElseTheCommonestDishIsGatheredToFreeACounter)
{
    const DishHandle pizza = DishesDB::sharedDB().findDescriptor(kPizza);
    EXPECT_FALSE(world().hasAvailableCounter(pizza));
    EXPECT_EQ(world().getAvailableCounter(pizza), nullptr);

    Counter& empty = put<Counter>(kCounter, 0, 0);
    Counter* counters[4];
    const std::pair<DishHandle, std::uint32_t> held[] = {{eggs, 1}, {stew, 2}, {eggs, 3}, {stew, 4}};
    for (int i = 0; i < 4; ++i) {
        counters[i] = &put<Counter>(kCounter, i + 1, 0);
        counters[i]->store(held[i].first, held[i].second);
    }
    const auto amounts = [&] {
        return std::vector{empty.getStoredAmount(), counters[0]->getStoredAmount(), counters[1]->getStoredAmount(),
                           counters[2]->getStoredAmount(), counters[3]->getStoredAmount()};
    };

    // The first counter that holds stew is chosen, not the fuller one, and no plates move.
    EXPECT_EQ(world().getAvailableCounter(stew), counters[1]);
    EXPECT_EQ(amounts(), (std::vector<std::uint32_t>{0, 1, 2, 3, 4}));
    // Though a counter is free already, the plates of the first of the two commonest dishes are put together.
    EXPECT_TRUE(world().hasAvailableCounter(pizza));
    // Counters are compared and not plates: eggs and stew fill two each, and eggs come first
    // although there are 4 of them to 6 of stew. The 1 + 3 eggs gather on the first egg counter.
    // The answer is the counter that was empty from the start, not the one just freed.
    EXPECT_EQ(world().getAvailableCounter(pizza), &empty);
    EXPECT_EQ(amounts(), (std::vector<std::uint32_t>{0, 4, 2, 0, 4}));
    EXPECT_EQ(counters[2]->getStoredDish(), nullptr);
}

TEST_F(World, ATableCountsWhenAChairThatFacesItCanBeReached)
{
    put(kDoor, -1, 7);
    put(kCashbox, 2, 7);
    Table& good = put<Table>(kTable, 4, 3);
    put(kChair, 3, 3, PlusX);
    put(kTable, 4, 6);
    // This chair is turned away from the table at (4, 6), so that table does not count.
    put(kChair, 3, 6, MinusX);
    put(kTable, 1, 0);
    put(kChair, 0, 0, PlusX);
    // Together with the table at (1, 0), this radio closes off the chair in the corner (0, 0).
    put(kRadio, 0, 1);

    const auto routes = world().searchForEmptyTable({2, 8}, true);
    ASSERT_EQ(routes.size(), 1);
    EXPECT_EQ(routes[0].table, &good);
    EXPECT_EQ(routes[0].path, world().buildPath({2, 8}, {3, 3}));

    good.setReserve(true);
    EXPECT_THAT(world().searchForEmptyTable({2, 8}, true), IsEmpty());
    put(kCashbox, 5, 7);
    // The reserved table still counts here, unlike in the search, and a second cash desk does not
    // make it count twice.
    EXPECT_EQ(world().getNumberOfAvailableTables(), 1);
    // These are the front and both sides of each cash desk. The tiles behind them, (2, 6) and (5,
    // 6), stay free, and still no table counts.
    for (Tile front : Path{{2, 8}, {1, 7}, {3, 7}, {5, 8}, {4, 7}, {6, 7}})
        put(kRadio, front.x, front.y);
    EXPECT_EQ(world().getNumberOfAvailableTables(), 0);
}

} // namespace
} // namespace simmer::test
