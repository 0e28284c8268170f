/*
 * Times single steps of the whole simulation in a full restaurant with customers in it.
 * openRestaurant builds a small catalogue, a fresh player and a new scene; then a long warm-up,
 * whose times are dropped, lets the room fill, and the benchmark loop records one figure a step.
 * The controllers, catalogues, current player and stage are shared by the whole process, so each
 * run shuts down the old world before it builds its own.
 */
#include "base/Random.h"
#include "bench/Measure.h"
#include "bench/WorstRoom.h"
#include "engine/Assets.h"
#include "engine/Stage.h"
#include "model/Player.h"
#include "simulation/WorldController.h"
#include "simulation/customers/CharactersController.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace simmer::bench {
namespace {

/// Long enough for the first customers to have left again.
constexpr int kWarmUpFrames = 150 * 60;
// 7200 steps, or two minutes of play, leave about 72 above the 99th percentile.
constexpr int kMeasuredFrames = 120 * 60;

/// One catalogue row for each class that the room needs, under the class's number.
void addRow(ObjectClass objectClass, std::string_view key)
{
    ObjectDescriptor row;
    row.setID(std::uint32_t(objectClass));
    row.setClass(objectClass);
    for (int facing = 1; facing <= 4; ++facing)
        row.setLocalSkinImage(fmt::format("object_{}_{}.png", key, facing), RotationAngle(facing));
    ObjectsDB::sharedDB().insertObject(row);
}

void loadArt()
{
    assets::setSearchPaths({"Screens/NotRetina", "Screens/NotRetina/Cache"});
    // The atlases must be numbered from 0 without a gap, since the first missing number ends the
    // loop.
    for (int atlas = 0; assets::exists(fmt::format("Characters{}.plist", atlas)); ++atlas)
        textures::addAtlas(fmt::format("Characters{}.plist", atlas));
    CharactersController::sharedController().init();
}

void loadCatalogue()
{
    addRow(ObjectClass::Door, "red_door");
    addRow(ObjectClass::Cashbox, "pine_desk");
    addRow(ObjectClass::Counter, "pine_counter");
    addRow(ObjectClass::Table, "pine_table");
    addRow(ObjectClass::Chair, "pine_chair");
    const auto dish = std::make_shared<DishDescriptor>();
    dish->setLocalDishImages(std::vector<std::string>(std::size_t(DishStage::Icon), "dish_stew_7.png"));
    DishesDB::sharedDB().insertDish(dish);
}

void openRestaurant(Hall hall)
{
    // With a fixed seed both halls start from the same random sequence, and so does every later
    // run.
    seedRandom(1);
    loadArt();
    WorldController::shutdown();
    loadCatalogue();
    Player::setCurrentPlayer(std::make_unique<Player>());

    const auto scene = Scene::create();
    WorldController& world = WorldController::sharedController();
    world.setNodesAnchor(scene);
    world.setPlayer(Player::getCurrentPlayer());
    // Furnishing takes rows from the catalogue and works on the world's current player, so both
    // must be in place by now.
    furnishWorstRoom(hall);
    Stage::get().replaceScene(scene);
}

/// One step of the whole simulation, in seconds, with happiness held at its top.
double timeOfStep()
{
    // Kept outside the timed work, so that it adds nothing to the figure.
    Player::getCurrentPlayer()->addHappiness();
    return secondsOf(Clock::Thread, [] {
        WorldController::sharedController().update(kFrameSeconds);
        CharactersController::sharedController().update(kFrameSeconds);
        Stage::get().step(kFrameSeconds);
    });
}

/// The largest room, full and at its busiest.
void StepOfTheWorstRoom(benchmark::State& state, Hall hall)
{
    openRestaurant(hall);
    for (int frame = 0; frame < kWarmUpFrames; ++frame)
        timeOfStep();
    const std::size_t customers = CharactersController::sharedController().getCustomers().size();
    if (customers == 0)
        fail(state, "nobody came");

    std::vector<double> shares;
    for ([[maybe_unused]] auto _ : state)
        shares.push_back(timeOfStep() / kFrameSeconds);
    // percentile needs at least one value, and a loop that never ran leaves the list empty.
    if (!shares.empty()) {
        const char* room = hall == Hall::Open ? "open room" : "no table in reach";
        // A frame is about 16.7 ms, so 1/16 allows a median of 1.04 ms, and the 1/4 in the next
        // row allows 4.17 ms. A step of 0.5 ms counts as 0.03.
        atMost(fmt::format("Simulation, {}: median step, in frames", room), median(shares), 1.0 / 16);
        atMost(fmt::format("Simulation, {}: 99th percentile, in frames", room), percentile(shares, 99), 1.0 / 4);
        state.counters["frame_share_median"] = median(shares);
        state.counters["frame_share_p99"] = percentile(shares, 99);
        state.counters["customers"] = double(customers);
        state.counters["objects"] = double(Player::getCurrentPlayer()->getObjectsCount());
    }
    WorldController::shutdown();
}
BENCHMARK_CAPTURE(StepOfTheWorstRoom, open, Hall::Open)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StepOfTheWorstRoom, shut, Hall::Shut)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace simmer::bench
