/*
 * Plays whole visits of customers in a small room and checks when their goals change and what is
 * left in the purse, on the counter and at the table. admit() lets a customer in, and follow()
 * turns the rest of the visit into a list of seconds. The tests then disturb that visit: they
 * reload, sell the desk, block the exit, move furniture or clear the room. Expected times build on
 * one plain visit, whose goal changes at 3, 4, 10 and 40 seconds and which is over at 47.
 */
#include "Restaurant.h"

#include "base/Clock.h"
#include "model/catalogue/GameParametersDB.h"
#include "platform/Analytics.h"
#include "protocol/wire/MessageContainer.h"
#include "support/Folders.h"

namespace simmer::test {
namespace {

using State = CharacterState;
using Goal = CharacterGoal;
using Mind = CharacterMind;

/// From the door it is 3 steps to the desk, 6 on to the chair and 7 back.
class Customers : public Restaurant {
protected:
    Customers()
    {
        put(kDoor, -1, 7);
        put(kCashbox, 2, 7);
        put(kTable, 4, 3);
        put(kChair, 3, 3, PlusX);
        put<Counter>(kCounter, 4, 0).store(eggs, 2);
    }

    static Table& table() { return at<Table>(4, 3); }

    /// Lets one customer in. The next would come a minute later.
    static Ref<Character> admit()
    {
        GameParametersDB::sharedDB().setParameters({{"CUSTOMERS_VISITING_RATE", {'I', 0}}});
        characters().resetSpawnDelay();
        run();
        // Null when no customer came in, as happens when there is no way to a working desk.
        return characters().getCustomers().empty() ? nullptr : characters().getCustomers().back();
    }

    /// Follows a customer to the door and notes in which second from now its goal changed, and when it was gone.
    static std::vector<int> follow(const Character& customer)
    {
        std::vector<int> seconds;
        const double start = deviceClock::now();
        // The 100 second limit ends the loop for a customer who stays; the list then lacks its
        // final entry. The customer is still read after leaving its parent, so the caller has to
        // hold a Ref to it.
        for (Goal goal = customer.getGoal(); customer.parent() && deviceClock::now() < start + 100;) {
            run();
            // std::exchange returns the previous goal while storing the new one, so a change is
            // noted once. The cast drops the fraction: 3.02 becomes 3.
            if (std::exchange(goal, customer.getGoal()) != customer.getGoal() || !customer.parent())
                seconds.push_back(int(deviceClock::now() - start));
        }
        return seconds;
    }
};

TEST_F(Customers, AVisitTakesItsStatedTimesAfterAReload)
{
    reload();
    run(20 - kFrame);
    EXPECT_THAT(characters().getCustomers(), IsEmpty());
    run();
    ASSERT_EQ(characters().getCustomers().size(), 1);
    const Ref<Character> customer = characters().getCustomers()[0];
    GameParametersDB::sharedDB().setParameters({{"CUSTOMERS_VISITING_RATE", {'I', 0}}});

    // At the desk at 3, on the way to the table at 4, seated at 10 after 6 steps, done eating at
    // 40, gone at 47 after 7 steps.
    EXPECT_THAT(follow(*customer), ElementsAre(3, 4, 10, 40, 47));
    EXPECT_EQ(std::pair(customer->getLocation(), customer->getMind()), std::pair(Tile{0, 7}, Mind::Happy));
    EXPECT_THAT(presenter.take(), ElementsAre("+6 coins"));
    EXPECT_EQ(table().getState(), TableFree);
    reload();
    // Read after a second reload, so the totals have been through the record: 1000 + 6 coins,
    // happiness 30 + 1 and one of the two plates.
    EXPECT_EQ(std::tuple(player().getCoins(), player().getHappiness(), at<Counter>(4, 0).getStoredAmount()),
              std::tuple(1006, 31, 1));
}

TEST_F(Customers, ASaveMidwayThroughAMealLeavesItAloneAndAReloadFreesTheSeat)
{
    const auto customer = admit();
    run(25);
    // The meal lasts from 10 to 40, so at 25 the plate is off the counter but not yet paid for.
    // What remains of the visit is 40 - 25 = 15 and 47 - 25 = 22 seconds.
    const Bytes midway = player().pack(true, false).takeData();
    EXPECT_THAT(follow(*customer), ElementsAre(15, 22));
    EXPECT_EQ(player().getCoins(), 1006);

    // Customers are no part of the record: the plate has gone with the one who ate it, and the seat is free again.
    admit();
    run(25);
    // Opened while a second customer is at the table. The older record brings back 1000 coins and
    // the one plate left when it was packed.
    open(midway);
    run();
    EXPECT_THAT(characters().getCustomers(), IsEmpty());
    EXPECT_EQ(std::tuple(player().getCoins(), at<Counter>(4, 0).getStoredAmount(), table().getState()),
              std::tuple(1000, 1, TableFree));
    EXPECT_TRUE(table().canMove() && at<Chair>(3, 3).canMove());
    EXPECT_THAT(follow(*admit()), ElementsAre(3, 4, 10, 40, 47));
    EXPECT_EQ(std::tuple(player().getCoins(), player().getHappiness(), at<Counter>(4, 0).hasFood()),
              std::tuple(1006, 31, false));
}

TEST_F(Customers, TheRoomShowsEachStepOfAMeal)
{
    // Applies to one customer: this meal ends about 10 seconds after sitting down instead of 30,
    // and the customer admitted at the end is an ordinary one again.
    characters().setFastEatingCustomers(1);
    const auto customer = admit();
    const auto& door = *world().getAllDoors()[0];
    run(0.5f + kFrame);
    EXPECT_EQ(customer->position(), (grid::footOf({0, 7}) + grid::footOf({1, 7})) / 2);
    EXPECT_EQ(customer->z(), 11 * 17 + 2);
    EXPECT_THAT(customer->getSkin()->picture().name, testing::MatchesRegex("Characters/character[0-9]+walk1_00[2-9]"));
    EXPECT_EQ(customer->getSkin()->scaleX(), -1);
    EXPECT_EQ(std::pair(door.getSkin()->picture().name, door.getSkin()->anchor()),
              std::pair(std::string("object_red_door_4.png"), Vec2{0.25f, 0}));
    run(1);
    EXPECT_EQ(std::pair(door.getSkin()->picture().name, door.getSkin()->anchor()),
              std::pair(std::string("object_red_door_2.png"), anchor::kBottom));
    // The desk stands on (2, 7), so the second step turns from the x to the y direction, where the
    // picture is not mirrored.
    EXPECT_EQ(customer->getSkin()->scaleX(), 1);

    run(2);
    EXPECT_EQ(std::pair(customer->getLocation(), customer->getAngle()), std::pair(Tile{2, 8}, MinusY));
    customer->setAngle(MinusX);
    customer->update(0);
    EXPECT_EQ(customer->getSkin()->scaleX(), -1) << "the same frame, mirrored";
    run(1);
    EXPECT_EQ(table().getState(), TableReserved);
    EXPECT_FALSE(table().canMove() || at<Chair>(3, 3).canMove());
    run(6);
    EXPECT_EQ(std::pair(customer->getState(), customer->getAngle()), std::pair(State::Eating, PlusX));
    EXPECT_TRUE(find("dish_bacon_eggs_7"));
    run(4.5f);
    EXPECT_TRUE(find("dish_bacon_eggs_8") && find("CharacterMindHappy"));
    run(5 - kFrame);
    EXPECT_EQ(table().getState(), TableFinished);
    run();
    EXPECT_EQ(table().getState(), TableFree);
    EXPECT_FALSE(find("dish_bacon_eggs_8"));
    EXPECT_FALSE(admit()->isFastEating());
}

TEST_F(Customers, PatienceEndsFiveSecondsAfterArriving)
{
    at<Counter>(4, 0).clear();
    const auto hungry = admit();
    run(11);
    EXPECT_TRUE(find("CharacterMindWaiting"));
    // Seated at 10, gives up at 15 and is gone at 22, counted here from second 11.
    EXPECT_THAT(follow(*hungry), ElementsAre(4, 11));
    EXPECT_EQ(std::pair(table().getState(), table().isReserved()), std::pair(TableFree, false));

    at<Chair>(3, 3).rotate();
    const auto unseated = admit();
    // With the chair turned there is no seat to go to, so the wait happens at the desk: arrival at
    // 3, patience over at 8, then 3 steps back to the door.
    EXPECT_THAT(follow(*unseated), ElementsAre(3, 8, 11));
    EXPECT_THAT((std::array{hungry->getMind(), unseated->getMind()}), testing::Each(Mind::Unhappy));
    EXPECT_EQ(player().getHappiness(), 28);
}

TEST_F(Customers, ANeighboursCustomersChangeNothing)
{
    const Player& neighbour = visit();
    follow(*admit());
    EXPECT_THAT(presenter.take(), ElementsAre("+6 coins"));
    for (const Player* profile : {&neighbour, &std::as_const(player())})
        EXPECT_EQ(std::pair(profile->getCoins(), profile->getHappiness()), std::pair(1000u, 30u));
}

TEST_F(Customers, ADeskServesOnlyWhileItsCashierHasRoom)
{
    run();
    Cashbox& desk = at<Cashbox>(2, 7);
    EXPECT_EQ(find("Avatars/Avatar1_1")->parent()->position(), grid::footOf({2, 6}));
    EXPECT_FALSE(world().isTileEmpty(2, 6, false, true));
    // 5 tiles with both ends included, since the way leads round the cashier on (2, 6). Once the
    // cashier is hidden, the straight line of 3 is open.
    EXPECT_EQ(world().buildPath({1, 6}, {3, 6}).size(), 5);

    desk.setAngle(PlusX);
    put(kRadio, 1, 7);
    EXPECT_FALSE(admit());
    EXPECT_THAT(log.take(), Contains("SimmerStreet: [CharacterController] No path!"));
    EXPECT_EQ(desk.color(), (Color{127, 127, 127}));
    EXPECT_EQ(world().buildPath({1, 6}, {3, 6}).size(), 3) << "a hidden cashier is in nobody's way";

    desk.setAngle(MinusY);
    player().setAvatar(2);
    desk.setAvatar(nullptr);
    desk.update(0);
    EXPECT_THAT(findAll("Avatars/"), ElementsAre(find("Avatars/Avatar2_3")));
    EXPECT_EQ(desk.color(), kWhite);
}

TEST_F(Customers, ACustomerWhoseDeskIsSoldGoesOnToATable)
{
    const auto customer = admit();
    world().removeObject(&at<Cashbox>(2, 7));
    EXPECT_THAT(follow(*customer), ElementsAre(3, 4, 10, 40, 47));
    EXPECT_THAT(shownNodes<Avatar>(), IsEmpty());
}

TEST_F(Customers, ACustomerWithNoWayOutTriesAgainEveryThreeSeconds)
{
    const auto customer = admit();
    run(10);
    // The three radios close off (0, 7), the tile inside the door. They are put down after second
    // 10, when the customer is already seated.
    put(kRadio, 0, 6);
    put(kRadio, 0, 8);
    LocationObject& last = put(kRadio, 1, 7);
    run(31);
    EXPECT_EQ(std::pair(customer->getState(), customer->getMind()), std::pair(State::StuckSeated, Mind::InStuck));
    EXPECT_THAT(log.take(), Contains("SimmerStreet: Customer: I can't to leave restaurant, there are no doors!"));

    world().removeObject(&last);
    // The meal ended at 40 and this is 43, just before the next try; half a second later the
    // customer walks.
    run(2);
    EXPECT_TRUE(customer->isStuck());
    run(0.5f);
    EXPECT_EQ(std::pair(customer->getState(), customer->getMind()), std::pair(State::Walking, Mind::None));
}

TEST_F(Customers, ACustomerSeatedInADoorwayStandsUpAndGoes)
{
    put(kDoor, 3, -1);
    world().removeObject(&at<Chair>(3, 3));
    put(kTable, 3, 1);
    put(kChair, 3, 0);
    const auto customer = admit();
    // Leaves the door whose inner tile is the seat itself, so the way out has no steps.
    world().removeObject(world().getObjectAtWall(-1, 7));
    follow(*customer);
    EXPECT_EQ(customer->getLocation(), (Tile{3, 0}));
    EXPECT_FALSE(customer->parent());
}

TEST_F(Customers, ADragReroutesThoseOnTheirWayToTheDesk)
{
    const auto customer = admit();
    put(kRadio, 2, 8);
    put(kCashbox, 5, 7);
    run();
    characters().updatePaths();
    EXPECT_THAT(shownNodes<Avatar>(), IsEmpty());
    while (customer->getGoal() == Goal::GoToCashbox)
        run();
    EXPECT_THAT(customer->getLocation(), testing::AnyOf(Tile{3, 7}, Tile{5, 8}));
}

TEST_F(Customers, ADragReroutesThoseOnTheirWayOut)
{
    const auto customer = admit();
    run(41);
    ASSERT_EQ(std::pair(customer->getGoal(), customer->getState()), std::pair(Goal::Leave, State::Walking));
    LocationObject& door = *world().getObjectAtWall(-1, 7);
    // The world and the door itself are both told of the new place before updatePaths() looks for
    // a way out.
    world().moveObject(&door, 1, -1);
    door.setLocation(1, -1);
    characters().updatePaths();
    follow(*customer);
    EXPECT_EQ(customer->getLocation(), (Tile{1, 0}));
}

TEST_F(Customers, WhoeverIsEatingPaysWhenSentAway)
{
    admit();
    run(12);
    characters().setDesignMode(true);
    // The customer is two seconds into the meal. The payment is made once, and the 100 seconds
    // that follow show that nobody comes in during design mode.
    characters().clear();
    run(100);
    EXPECT_EQ(std::tuple(player().getCoins(), table().getState(), table().isReserved()),
              std::tuple(1006, TableFree, false));
    EXPECT_TRUE(shownNodes<Character>().empty() && shownNodes<Avatar>().empty());

    characters().setDesignMode(false);
    admit();
    run(12);
    const Ref<Table> laid = &table();
    WorldController::shutdown();
    EXPECT_FALSE(laid->getDish());
    run(1);
}

TEST_F(Customers, AMissingFrameIsReportedOnceAndLeavesNoBody)
{
    const auto ghost = Character::create(99, {});
    ghost->setMind(Mind::Happy);
    street->addChild(ghost);
    run(1);
    EXPECT_FALSE(ghost->getSkin());
    EXPECT_EQ(ghost->children().size(), 1) << "the bubble";

    const TempFolder folder;
    assets::setWritableFolder(folder.path());
    Analytics::getInstance().SaveCache();
    MessageContainer batch{DataBuffer(readFile(folder / "analytics.bin").value())};
    const std::string_view reports = asText(batch.getData().getData());
    constexpr std::string_view kReport = "Can not find sprite: Characters/character99stay1_001";
    // find() and rfind() also agree when the text is absent, so its presence is checked first.
    // Equal positions then mean a single entry.
    EXPECT_NE(reports.find(kReport), reports.npos);
    EXPECT_EQ(reports.find(kReport), reports.rfind(kReport));
}

} // namespace
} // namespace simmer::test
