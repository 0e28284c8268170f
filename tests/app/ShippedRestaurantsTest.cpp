/*
 * Runs the shipped restaurants, the start one included, in the real simulation until a customer
 * pays, and checks that the world finds as many available tables as the owner has. Each round
 * loads the restaurant's record into a player, hangs the world on a street picture, steps world
 * and customers together, and saves a screenshot before the world is shut down.
 */
#include "content/Content.h"
#include "engine/Sprite.h"
#include "simulation/WorldController.h"
#include "simulation/customers/CharactersController.h"
#include "simulation/objects/Counter.h"
#include "support/Catalogue.h"
#include "support/Pictures.h"
#include "support/Screen.h"

#include <algorithm>

namespace simmer::test {
namespace {

constexpr float kTick = 0.1f;
constexpr int kPatienceInTicks = 1200;

void showOnStreet(const content::Restaurant& restaurant)
{
    auto& world = WorldController::sharedController();
    Player::setCurrentPlayer(std::make_unique<Player>(DataBuffer(restaurant.record(1, "ABCDEF"))));
    world.setPlayer(Player::getCurrentPlayer());

    const auto street = Sprite::create("Game/Street.jpg");
    street->setAnchor({0, 0});
    const Player& owner = *world.getCurrentPlayer();
    // Shrinks with the sum of both sides: 12 by 12 gives a zoom of 1, 24 by 24 gives 0.5.
    const float zoom = 24.f / static_cast<float>(owner.getRestaurantWidth() + owner.getRestaurantHeight());
    street->setScale(zoom);
    // The offset is zoomed like the picture, so the top of cell 0, 0 lands on 560, 560 at every
    // size.
    street->setPosition(Vec2{560, 560} - grid::topOf(0, 0) * zoom);
    runEmptyScene().addChild(street);
    world.setNodesAnchor(street.get());
}

// The validator knows where things stand, but only the simulation knows whether a customer can get to them.
TEST(ShippedRestaurants, EveryTableCanBeReachedAndCustomersPay)
{
    usePackagedArt();
    usePackagedCatalogue();
    const auto shipped = content::load(packageFolder() / "content").content;
    ASSERT_TRUE(shipped);
    auto restaurants = shipped->houses;
    restaurants.push_back(shipped->start);

    for (const auto& restaurant : restaurants) {
        SCOPED_TRACE(restaurant.key);
        showOnStreet(restaurant);
        auto& world = WorldController::sharedController();
        auto& customers = CharactersController::sharedController();
        customers.init();
        world.update(kTick);
        const Player& owner = *world.getCurrentPlayer();

        const auto isTable = [](const auto& object) {
            return object->getDescriptor()->getClass() == ObjectClass::Table;
        };
        EXPECT_EQ(world.getNumberOfAvailableTables(), std::ranges::count_if(owner.getObjects(), isTable));

        // Only the start restaurant gets a dish put on its empty counter here, before the coins
        // are noted.
        if (restaurant.key == shipped->start.key)
            world.getEmptyCounter()->store(DishesDB::sharedDB().getDishes(true).front(), 10);
        const auto coins = owner.getCoins();
        customers.resetSpawnDelay();
        // Lasts at most 1200 ticks of 0.1 seconds, two minutes of play, and ends with the first
        // payment.
        for (int tick = 0; tick < kPatienceInTicks && owner.getCoins() == coins; ++tick) {
            world.update(kTick);
            customers.update(kTick);
            wait(kTick);
        }
        EXPECT_GT(owner.getCoins(), coins);
        saveScreenshot(restaurant.key);
        // Ends the round's world, so the next restaurant does not start in it.
        WorldController::shutdown();
    }
}

} // namespace
} // namespace simmer::test
