/*
 * Turns the time since the last session into sold plates and coins. The time gives a number of
 * customers, these are spread over the counters that hold food, and each counter then gives up its
 * share at the plate price of its dish. The two calculations work on plain numbers; only collect()
 * touches the world and the player.
 */
#include "app/game/AwaySales.h"

#include "base/TimeUnits.h"
#include "model/Player.h"
#include "simulation/WorldController.h"
#include "simulation/customers/CharactersController.h"
#include "simulation/objects/Counter.h"

#include <numeric>

namespace simmer::awaySales {
namespace {

constexpr float kCustomersPerTableAndMinute = 1.5f;
constexpr std::uint64_t kMost = INT32_MAX;

} // namespace

std::uint32_t customersServed(std::uint32_t seconds, float visitorsPerMinute, int freeTables)
{
    const float seats = std::ceil(float(freeTables) * kCustomersPerTableAndMinute);
    // Visitors or tables, whichever is fewer, set the rate, but at least one customer a minute
    // comes. For 600 seconds, 4.2 visitors a minute and 3 free tables, both sides round up to 5,
    // which makes 10 * 5 = 50 customers.
    const float rate = std::max(1.0f, std::min(std::ceil(visitorsPerMinute), seats));
    return std::uint32_t(std::min<double>(float(seconds) / kSecondsPerMinute * rate, kMost));
}

std::vector<std::uint32_t> spread(std::uint32_t customers, std::span<const std::uint32_t> stocks)
{
    const auto served =
        std::min<std::uint64_t>(customers, std::accumulate(stocks.begin(), stocks.end(), std::uint64_t{}));
    std::vector<std::uint32_t> taken;
    std::uint64_t owed = 0;
    // What a counter cannot give is owed by the next. For 10 customers and stocks of 2, 5 and 9
    // the shares are 4, 3 and 3: the first gives 2 and leaves 2 owed, the second gives 5 and the
    // third 3. Without stocks the loop does not run, so nothing is divided by zero.
    for (const std::uint32_t stock : stocks) {
        const float share = float(served) / float(stocks.size());
        owed += std::uint64_t(taken.empty() ? std::ceil(share) : std::floor(share));
        taken.push_back(std::uint32_t(std::min<std::uint64_t>(owed, stock)));
        owed -= taken.back();
    }
    return taken;
}

Result collect()
{
    WorldController& world = WorldController::sharedController();
    Player& player = *Player::getCurrentPlayer();
    const std::uint32_t away = player.getDeltaFromLastSession();
    CharactersController::sharedController().clear();

    const std::vector<Counter*> counters = world.getCountersWithFood();
    std::vector<std::uint32_t> stocks;
    for (const Counter* counter : counters)
        stocks.push_back(counter->getStoredAmount());
    const auto taken =
        spread(customersServed(away, world.getMaxVisitorsForRestaurant(), world.getNumberOfAvailableTables()), stocks);

    Result result;
    for (std::size_t i = 0; i < counters.size(); ++i) {
        const std::uint64_t earned = std::uint64_t{taken[i]} * counters[i]->getStoredDish()->getPlatePrice();
        // Added up in 64 bits and capped at INT32_MAX, so the coins fit the signed int that
        // GameScene turns them into.
        result.coins = std::uint32_t(std::min(result.coins + earned, kMost));
        result.plates += taken[i];
        counters[i]->takePlates(taken[i]);
    }
    player.addCoins(result.coins, true);
    return result;
}

} // namespace simmer::awaySales
