/*
 * Moves a customer through its visit as a small state machine: advance() is called once a frame,
 * looks at the goal and runs the one step that belongs to it. A step returns at once until the
 * body is in the right state and enough idle time has passed, then acts and sets the next goal.
 * Waiting for a table or for food can run out of patience, which leads to leaveRestaurant() just
 * as a finished meal does. A customer that stands while its goal is to leave counts as gone.
 */
#include "simulation/customers/Visit.h"

#include "base/Log.h"
#include "model/Player.h"
#include "simulation/Lottery.h"
#include "simulation/WorldController.h"
#include "simulation/WorldPresenter.h"
#include "simulation/customers/Character.h"
#include "simulation/objects/Cashbox.h"
#include "simulation/objects/Counter.h"
#include "simulation/objects/Door.h"
#include "simulation/objects/PlainObjects.h"
#include "simulation/objects/Table.h"

namespace simmer::visit {

namespace {

// In seconds of idle time, which counts from the arrival at the desk or at the chair.
constexpr float kStayAtDesk = 1;
// Applies to both waits, for a table at the desk and for food on the chair.
constexpr float kPatience = 5;
constexpr float kMeal = 30;
constexpr float kFastMeal = 5;
constexpr float kRetryWhenStuck = 3;

WorldController& world()
{
    return WorldController::sharedController();
}

void leaveIfOutOfPatience(Character& customer)
{
    if (customer.getIdleTime() < kPatience)
        return;
    // Charged once: leaveRestaurant changes the goal even when no door is found, so the waiting
    // steps do not run again.
    world().getCurrentPlayer()->consumeHappiness();
    customer.setMind(CharacterMind::Unhappy);
    leaveRestaurant(customer);
}

// Takes no table yet. Once the walk has ended it turns the customer to its desk, if that still
// exists, and lets navigateToTable search from the next frame on.
void reserveTable(Character& customer)
{
    if (customer.getState() != CharacterState::Standing)
        return;
    customer.setGoal(CharacterGoal::FindTable);
    if (const Cashbox* desk = customer.getSelectedCashbox())
        customer.setAngle(WorldController::getAngleForNodes(customer.getLocation(), desk->getLocation()));
}

void navigateToTable(Character& customer)
{
    if (customer.getState() != CharacterState::Standing || customer.getIdleTime() < kStayAtDesk)
        return;
    // Searched anew each frame from 1 second after arrival; without a result the customer gives up
    // at 5 seconds.
    auto routes = world().searchForEmptyTable(customer.getLocation(), true);
    if (routes.empty())
        return leaveIfOutOfPatience(customer);

    auto [table, path] = drawFrom(routes);
    // Marked at once, so that the table is no longer empty when the next customer searches.
    table->setState(TableReserved);
    customer.setReservedTable(table);
    // The path ends on the chair's tile. It is read here because walkTo takes the path over.
    customer.setReservedChair(dynamic_cast<Chair*>(world().getObjectAtTile(path.back().x, path.back().y)));
    customer.setGoal(CharacterGoal::Order);
    customer.walkTo(std::move(path));
}

void makeOrder(Character& customer)
{
    if (customer.getState() == CharacterState::Standing)
        customer.seat();
    // Checked after seat(), which may just have changed the state. Whoever is still walking to the
    // chair stops here.
    if (customer.getState() != CharacterState::Seated)
        return;
    auto counters = world().getCountersWithFood();
    if (counters.empty()) {
        // Set before the patience check, which may replace it with the unhappy bubble.
        customer.setMind(CharacterMind::Waiting);
        return leaveIfOutOfPatience(customer);
    }

    Counter* counter = drawFrom(counters);
    // Without a table the customer still eats and uses up a plate, but eatFood then finds no dish
    // to charge for.
    if (Table* table = customer.getReservedTable()) {
        table->setState(TableEating);
        table->setDish(counter->getStoredDish());
    }
    customer.eat();
    customer.setGoal(CharacterGoal::Eat);
    customer.setMind(CharacterMind::None);
    counter->takePlate();
}

void eatFood(Character& customer)
{
    const float meal = customer.isFastEating() ? kFastMeal : kMeal;
    if (customer.getState() != CharacterState::Eating || customer.getIdleTime() < meal)
        return;
    Player& player = *world().getCurrentPlayer();
    if (Table* table = customer.getReservedTable(); table && table->getDish()) {
        const std::uint32_t price = table->getDish()->getPlatePrice();
        Node* body = customer.getSkin();
        WorldPresenter::current().showReward(body ? *body : customer, WorldPresenter::Reward::Coins, int(price));
        player.addHappiness();
        player.addCoins(price, true);
        table->setState(TableFinished);
    }
    // Not left to leaveRestaurant, which releases only after finding a door; a customer stuck
    // inside would go on holding the table.
    customer.ReleaseAll();
    customer.setMind(CharacterMind::Happy);
    if (world().isOurRestaurant())
        player.goals.clientServed();
    leaveRestaurant(customer);
}

} // namespace

DeskRoute getPathToCashbox(Tile from)
{
    for (auto desks = world().getAllCashboxes(true); !desks.empty();) {
        Cashbox* desk = drawFrom(desks);
        // The first empty front tile with a route wins; a desk whose front tiles are all taken or
        // cut off is passed over for the next one drawn.
        for (Tile front : desk->getFrontTiles()) {
            if (!world().isTileEmpty(front.x, front.y))
                continue;
            if (Path path = world().buildPath(from, front); !path.empty())
                return {desk, std::move(path)};
        }
    }
    return {};
}

bool advance(Character& customer)
{
    switch (customer.getGoal()) {
    case CharacterGoal::GoToCashbox:
        reserveTable(customer);
        break;
    case CharacterGoal::FindTable:
        navigateToTable(customer);
        break;
    case CharacterGoal::Order:
        makeOrder(customer);
        break;
    case CharacterGoal::Eat:
        eatFood(customer);
        break;
    case CharacterGoal::Leave:
        // Walking keeps the customer in the room and standing takes it out, so leaveRestaurant
        // must not leave anyone standing away from a door.
        if (!customer.isStuck())
            return customer.getState() != CharacterState::Standing;
        if (customer.getIdleTime() > kRetryWhenStuck)
            leaveRestaurant(customer);
        break;
    }
    return true;
}

void leaveRestaurant(Character& customer)
{
    customer.setGoal(CharacterGoal::Leave);
    for (auto doors = world().getAllDoors(); !doors.empty();) {
        const Tile exit = drawFrom(doors)->getFloorTile();
        Path path = world().buildPath(customer.getLocation(), exit);
        // An empty path has two meanings: no route, which rules this door out, or a customer
        // already on the exit tile, which counts as success.
        if (path.empty() && exit != customer.getLocation())
            continue;

        customer.ReleaseAll();
        if (customer.isStuck())
            customer.setMind(CharacterMind::None);
        if (!path.empty())
            customer.walkTo(std::move(path));
        else if (customer.getState() != CharacterState::Walking)
            customer.stand(); // already at the door, and only those who stand are taken out
        return;
    }
    // The goal stays Leave, so advance() tries the doors again after more than 3 seconds.
    customer.stuck();
    logLine("Customer: I can't to leave restaurant, there are no doors!");
}

void payAtOnce(Character& customer)
{
    Table* table = customer.getReservedTable();
    if (customer.getGoal() != CharacterGoal::Eat || !table || !table->getDish())
        return;
    if (Player* player = world().getCurrentPlayer())
        player->addCoins(table->getDish()->getPlatePrice(), true);
    // Without a dish, a second call pays nothing.
    table->setDish(nullptr);
}

} // namespace simmer::visit
