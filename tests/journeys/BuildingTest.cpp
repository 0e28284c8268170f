/*
 * Furnishes the restaurant by touch and checks what moves, what is bought, what it costs and what
 * is refused. Every test begins in the restaurant that SetUp() opens. take() brings a catalogue
 * item into the hand, a first tap proposes a tile and a second tap on it buys; the tests then look
 * at the world, the player's counters and the hand. The hand keeps two things apart: the item
 * wanted from the catalogue and the object selected among those already standing. Several tests
 * change the player or the catalogue directly to reach a limit quickly.
 */
#include "RestaurantJourney.h"
#include "engine/Events.h"
#include "engine/Input.h"

namespace simmer::test {
namespace {

constexpr std::uint32_t kPineTable = 101;
constexpr std::uint32_t kPineChair = 201;
constexpr std::uint32_t kStove = 301;
constexpr std::uint32_t kCampStove = 303;
constexpr std::uint32_t kOldCrate = 506;
constexpr std::uint32_t kHiddenTopiary = 714;
constexpr std::uint32_t kWindow = 801;
constexpr std::uint32_t kButterDots = 902;
constexpr std::uint32_t kOakBoards = 1002;

class Building : public RestaurantJourney {
protected:
    void SetUp() override { openRestaurant(); }

    // The id must be in the catalogue, as the result is dereferenced unchecked. The entry can be
    // changed through the reference, which tests use to alter prices and sale dates.
    static ObjectDescriptor& row(std::uint32_t id) { return *ObjectsDB::sharedDB().findDescriptor(id); }
    static LocationObject* wanted() { return scene().hand().wanted(); }
    static LocationObject* selected() { return scene().hand().selected(); }

    static void take(std::uint32_t id)
    {
        scene().showDesignView(DesignTab::Unchanged, id, false);
        wait(1);
    }

    // One tap to propose the tile and one to buy there, so an item must have been taken first. If
    // the purchase is refused, the second tap leaves the tile as it was.
    static void tapTwice(Tile place)
    {
        tap(middleOf(place));
        tap(middleOf(place));
    }
};

TEST_F(Building, TheCameraPansAndZoomsButNeverLeavesTheStreet)
{
    Camera& camera = scene().camera();
    const Vec2 start = camera.position();
    const Vec2 table = middleOf({4, 3}) + Vec2{0, 20};
    // Four pixels are too few for a pan: the camera stays where it is and the touch selects the
    // table.
    drag(table, table + Vec2{4, 0});
    EXPECT_EQ(camera.position(), start);
    EXPECT_EQ(selected(), world().getObjectAtTile(4, 3)) << "a short move is still a tap";
    drag({100, 300}, {200, 300});
    EXPECT_NEAR(camera.position().x, start.x + 100, 5);
    EXPECT_NE(selected(), nullptr) << "a pan is no tap";

    // Zooming is held between 0.5 and 2, however far the fingers go.
    pinch(5);
    EXPECT_FLOAT_EQ(camera.scale(), 2);
    pinch(0.1f);
    EXPECT_FLOAT_EQ(camera.scale(), 0.5f);
    // At the smallest scale a long drag would pull the street's corner into view. It stops exactly
    // where the street's origin meets the screen's.
    drag({500, 200}, {900, 600});
    EXPECT_EQ(camera.street()->toWorld({}), Vec2{});
}

TEST_F(Building, StrayFingersDoNotSpoilLaterTouches)
{
    // Both fingers start on the same point, so their distance is 0 and a ratio of new to old
    // distance has no finite value. The scale has to stay at 1.
    const input::Finger together[] = {{0, {300, 300}}, {1, {300, 300}}};
    input::touch(TouchPhase::Began, together);
    input::touch(TouchPhase::Moved, {400, 300}, 1);
    EXPECT_FLOAT_EQ(scene().camera().scale(), 1);

    // The prompt opens while the fingers are still down, and they are lifted only afterwards. The
    // pinch must be over all the same, or the later tap on the stove would not select it.
    scene().expandButtonPressed();
    input::touch(TouchPhase::Ended, together);
    ASSERT_TRUE(play("until PromptView \n tap NoButton \n wait 1 \n tap-tile 2 0"));
    EXPECT_EQ(selected(), world().getObjectAtTile(2, 0));
}

TEST_F(Building, TheDisplaysButtonsMakeWayForTheCatalogue)
{
    ASSERT_TRUE(play("tap MainScreenDesignButton \n until DesignView \n wait 1"));
    // play() returns false when the expected button is not shown, which is what is wanted while
    // the catalogue is open.
    EXPECT_FALSE(play("expect buttons MainScreenMenuButton"));
    EXPECT_FALSE(play("expect buttons MainScreenGoalsButton"));
    // The catalogue's own button, in the place of the display's, closes it.
    ASSERT_TRUE(play("tap MainScreenDesignButton \n wait 2 \n expect dialogs []"));
    EXPECT_TRUE(play("expect buttons MainScreenMenuButton \n expect buttons MainScreenGoalsButton"));
}

TEST_F(Building, ASelectedObjectIsDraggedToFreePlacesOnly)
{
    LocationObject* stove = world().getObjectAtTile(2, 0);
    ASSERT_TRUE(play("tap-tile 2 0"));
    // The drag aims at (4, 0), which the counter occupies, so the stove ends on (3, 0), the last
    // free tile on the way. The lookup by tile must follow the move as well.
    drag(middleOf({2, 0}), middleOf({4, 0}));
    EXPECT_EQ(stove->getLocation(), (Tile{3, 0})) << "it stops before the counter";
    EXPECT_EQ(world().getObjectAtTile(3, 0), stove);
    EXPECT_EQ(world().getObjectAtTile(2, 0), nullptr);
    EXPECT_FALSE(world().isGhostMode());

    // A coordinate of -1 stands for a wall. Selecting something there switches ghost mode on,
    // which selecting the stove did not do.
    ASSERT_TRUE(play("tap-tile -1 7"));
    EXPECT_TRUE(world().isGhostMode());
    drag(middleOf({-1, 7}), middleOf({-1, 4}));
    EXPECT_EQ(world().getObjectAtWall(-1, 4), selected());
    ASSERT_TRUE(play("tap 30 400"));
    EXPECT_EQ(selected(), nullptr);
    EXPECT_FALSE(world().isGhostMode());
}

TEST_F(Building, TheFirstTapArmsAndTheSecondBuys)
{
    take(kPineChair);
    ASSERT_TRUE(play("tap-tile 1 4 \n until BUY"));
    // A proposed item can still be dragged before it is paid for; its place changes and the coins
    // do not.
    drag(middleOf({1, 4}), middleOf({4, 2}));
    EXPECT_EQ(wanted()->getLocation(), (Tile{4, 2}));
    // A tap on another tile neither buys nor withdraws the offer: the chair stays ready on (4, 2).
    ASSERT_TRUE(play("tap-tile 6 0 \n expect coins 1000"));
    EXPECT_TRUE(wanted()->isReadyToBuy());

    ASSERT_TRUE(play("tap-tile 4 2 \n expect coins 950 \n expect experience 1"));
    ASSERT_NE(world().getObjectAtTile(4, 2), nullptr);
    // The chair has turned by itself towards +y, where the table stands on (4, 3).
    EXPECT_EQ(world().getObjectAtTile(4, 2)->getAngle(), RotationAngle::PlusY);
    // After the purchase another chair is in the hand but hidden, as its tile is now taken. Two
    // more taps there cost nothing.
    EXPECT_FALSE(wanted()->isVisible());
    ASSERT_TRUE(play("tap-tile 4 2 \n tap-tile 4 2 \n expect coins 950"));
}

TEST_F(Building, ThePriceDecidesTheExperience)
{
    const struct {
        std::uint32_t price;
        PriceType type;
        // 200 coins still give 1 point and 201 give 2, while 3 gems give 15. Together the cases
        // cost 401 coins and 3 gems, which leaves 599 and 7.
        std::uint32_t experience;
    } cases[] = {{200, PriceType::Coins, 1}, {201, PriceType::Coins, 2}, {3, PriceType::Gems, 15}};
    take(kOakBoards);
    int column = 0;
    for (const auto& [price, type, experience] : cases) {
        row(kOakBoards).setPrice(price, type);
        const std::uint32_t before = player().getExperience();
        // The column grows before it is used, so the boards go to columns 2, 4 and 6. Each case
        // needs a fresh tile because the same floor is not laid twice.
        tapTwice({column += 2, 4});
        EXPECT_EQ(player().getExperience() - before, experience) << price;
    }
    EXPECT_TRUE(play("expect coins 599 \n expect gems 7"));
}

TEST_F(Building, WallsAndFloorsAreNotCoveredWithTheirLike)
{
    take(kButterDots);
    tapTwice({-1, 2});
    tapTwice({-1, 2});
    take(kOakBoards);
    tapTwice({4, 3});
    tapTwice({4, 3});
    take(kWindow);
    tapTwice({5, -1});
    EXPECT_EQ(player().getWallpaper(-1, 2), kButterDots);
    EXPECT_EQ(player().getFloorTile(4, 3), kOakBoards);
    EXPECT_NE(world().getObjectAtWall(5, -1), nullptr);
    // Wallpaper for 30, boards for 15 and a window for 120 are paid once each, although the first
    // two were tried twice.
    EXPECT_EQ(player().getCoins(), 1000u - 30 - 15 - 120);
}

TEST_F(Building, WhatCannotBePaidOrHousedIsNotPlaced)
{
    player().setCoins(99);
    take(kPineTable);
    tapTwice({1, 3});
    ASSERT_TRUE(play("until NotEnoughView \n tap CloseButton \n wait 1 \n expect coins 99"));

    // Fills the restaurant up to its limit for appliances without paying. The counter hides the
    // fixture's row(), hence the this->.
    for (int row = 5; player().getAppliancesCount() < player().getMaxAppliances(); ++row)
        world().placeObject(&this->row(kStove), 6, row, false);
    // A stored stove needs no coins, so the refusal can only be due to the limit. The stored copy
    // must not be lost by it.
    player().storeItem(kStove);
    take(kStove);
    tapTwice({1, 3});
    ASSERT_TRUE(play("until NotEnoughView"));
    EXPECT_EQ(player().getStoredAmount(kStove), 1u);
    EXPECT_EQ(world().getObjectAtTile(1, 3), nullptr);
}

TEST_F(Building, StoredCopiesAreFreeAndTheLastOfWhatIsNotForSaleEmptiesTheHand)
{
    // The sale of the chair ended one second before the test's clock starts, so like the hidden
    // topiary it cannot be bought.
    row(kPineChair).setExpirationDate(kStartTime - 1);
    const std::pair<std::uint32_t, bool> cases[] = {{kPineTable, true}, {kHiddenTopiary, false}, {kPineChair, false}};
    // Starts at -2 because 2 is added before each use, which gives columns 0, 2 and 4.
    int column = -2;
    for (const auto& [id, staysInHand] : cases) {
        player().storeItem(id);
        take(id);
        tapTwice({column += 2, 4});
        EXPECT_NE(world().getObjectAtTile(column, 4), nullptr) << id;
        // Once the stored copy is used up, the table stays in hand as it can still be bought. The
        // other two have nothing left to offer.
        EXPECT_EQ(wanted() != nullptr, staysInHand) << id;
    }
    EXPECT_TRUE(play("expect coins 1000 \n expect experience 0 \n expect dialogs DesignView"));
}

TEST_F(Building, NothingStaysInHandWhenAnotherAccountsRestaurantIsLoaded)
{
    // Reloads the player's own record and announces a new player ID, so the restaurant is replaced
    // while its contents stay the same. What leaves the hand does so because of the reload, not
    // because an object is missing.
    const auto replaceRestaurant = [] {
        const ServerMessage record = player().toPlayerMessage();
        world().setCurrentPlayer(&record);
        events::dispatch(kPlayerIDChangedEvent);
        wait(1);
    };
    ASSERT_TRUE(play("tap-tile 4 3"));
    ASSERT_NE(selected(), nullptr);
    replaceRestaurant();
    EXPECT_EQ(selected(), nullptr);

    take(kPineChair);
    ASSERT_TRUE(play("tap-tile 1 4 \n until BUY"));
    replaceRestaurant();
    EXPECT_EQ(wanted(), nullptr) << "its place may be taken now";
}

TEST_F(Building, OnlyTheNextExpansionIsSoldAndOnlyForItsPrice)
{
    scene().expandButtonPressed();
    // The expansion costs 1200 coins, as the later step from 5000 to 3800 shows, so the 1000 at
    // hand are not enough even after a yes.
    ASSERT_TRUE(play("until PromptView \n tap YesButton \n until NotEnoughView \n tap CloseButton \n wait 1"));
    EXPECT_EQ(player().getRestaurantWidth(), 7);

    player().setCoins(5000);
    scene().expandButtonPressed();
    ASSERT_TRUE(play("until PromptView \n tap YesButton \n wait 1 \n expect coins 3800"));
    EXPECT_TRUE(world().isTileEmpty(8, 10));

    // The first expansion is already owned and the third would skip the second, so neither may be
    // sold. At 23 by 25 there is nothing left to sell either. The final look at the dialogs covers
    // all three attempts.
    scene().designItemSelected(&row(kFirstExpansionID));
    scene().designItemSelected(&row(kFirstExpansionID + 2));
    player().setRestaurantSize(23, 25);
    scene().expandButtonPressed();
    EXPECT_TRUE(play("wait 1 \n expect dialogs []"));
}

TEST_F(Building, WhoeverHasSoldAndSpentEverythingCanEarnAgain)
{
    for (const Tile place : {Tile{2, 0}, {4, 0}, {4, 3}, {4, 6}, {3, 3}, {3, 6}, {6, 0}})
        world().removeObject(world().getObjectAtTile(place.x, place.y));
    // Emptied only after the removal, so nothing that the removal might bring in can help.
    player().setCoins(0);
    player().setGems(0);

    // With no coins and no gems left, both the crate and the camp stove have to be free. The crate
    // goes where the counter stood.
    take(kOldCrate);
    tapTwice({4, 0});
    take(kCampStove);
    tapTwice({2, 2});
    // Cooks one dish from start to finish on the camp stove. Serving alone brings no coins; the 40
    // are earned during the hour in the background and appear with the results of the absence.
    ASSERT_TRUE(play(R"(
        tap MainScreenDesignButton
        wait 1
        tap-tile 2 2
        wait 1
        tap CookbookButton
        until CookbookView
        tap Porridge
        wait 2
        tap PrepareButton
        wait 2
        tap PrepareButton
        wait 185
        tap PrepareButton
        wait 2
        tap ServeButton
        wait 2
        expect coins 0
        background
        skip 3600
        foreground
        until AwayResultsView
        expect coins 40
    )"));
}

} // namespace
} // namespace simmer::test
