#include "base/Random.h"
#include "engine/Assets.h"
#include "engine/Stage.h"
#include "model/Player.h"
#include "simulation/WorldController.h"
#include "simulation/customers/CharactersController.h"
#include "simulation/objects/Counter.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>

namespace simmer {
namespace {

constexpr int kWidth = 23;
constexpr int kHeight = 25;
constexpr float kFrame = 1.0f / 60;
/// Long enough for the first customers to have left again.
constexpr int kWarmUpFrames = 150 * 60;
constexpr int kMeasuredFrames = 120 * 60;

/// One catalogue row for each class that the room needs, under the class's number.
const ObjectDescriptor* rowOf(ObjectClass objectClass, std::string_view key)
{
    ObjectDescriptor row;
    row.setID(std::uint32_t(objectClass));
    row.setClass(objectClass);
    for (int facing = 1; facing <= 4; ++facing)
        row.setLocalSkinImage(fmt::format("object_{}_{}.png", key, facing), RotationAngle(facing));
    return ObjectsDB::sharedDB().insertObject(row);
}

void loadArt()
{
    assets::setSearchPaths({"Screens/NotRetina", "Screens/NotRetina/Cache"});
    for (int atlas = 0; assets::exists(fmt::format("Characters{}.plist", atlas)); ++atlas)
        textures::addAtlas(fmt::format("Characters{}.plist", atlas));
    CharactersController::sharedController().init();
}

/// The front of the room: door, desk and counter along the aisles of rows 0 to 2.
void furnishFront(WorldController& world)
{
    const auto dish = std::make_shared<DishDescriptor>();
    dish->setLocalDishImages(std::vector<std::string>(std::size_t(DishStage::Icon), "dish_stew_7.png"));
    world.placeObject(rowOf(ObjectClass::Door, "red_door"), -1, 2, true);
    world.placeObject(rowOf(ObjectClass::Cashbox, "pine_desk"), 3, 1, true);
    for (int x = 5; x < kWidth; ++x)
        world.placeObject(rowOf(ObjectClass::Counter, "pine_counter"), x, 0, true);
    for (Counter* counter : world.getAllCounters())
        counter->store(dish, 1'000'000);
}

/// The rest, packed with tables and chairs. Open, every fifth column is an aisle. Shut, the aisles hold chairs too and
/// a row of counters bars the way to all of them.
void furnishHall(WorldController& world, bool shut)
{
    const ObjectDescriptor* table = rowOf(ObjectClass::Table, "pine_table");
    const ObjectDescriptor* chair = rowOf(ObjectClass::Chair, "pine_chair");
    const ObjectDescriptor* counter = rowOf(ObjectClass::Counter, "pine_counter");
    for (int y = 3; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const int place = (x + 3) % 5;
            if (shut && y == 3)
                world.placeObject(counter, x, y, true);
            else if (place == 2 || place == 3)
                world.placeObject(table, x, y, true);
            else if (place != 0 || shut)
                world.placeObject(chair, x, y, true)
                    ->setAngle(place == 4 ? RotationAngle::MinusX : RotationAngle::PlusX);
        }
    }
}

void openRestaurant(bool shut)
{
    seedRandom(1);
    loadArt();
    WorldController::shutdown();
    Player::setCurrentPlayer(std::make_unique<Player>());
    Player::getCurrentPlayer()->setRestaurantSize(kWidth, kHeight);

    const auto scene = Scene::create();
    WorldController& world = WorldController::sharedController();
    world.setNodesAnchor(scene);
    world.setPlayer(Player::getCurrentPlayer());
    furnishFront(world);
    furnishHall(world, shut);
    Stage::get().replaceScene(scene);
}

/// One step of the whole simulation, in seconds, with happiness held at its top.
double timeOfStep()
{
    Player::getCurrentPlayer()->addHappiness();
    const auto start = std::chrono::steady_clock::now();
    WorldController::sharedController().update(kFrame);
    CharactersController::sharedController().update(kFrame);
    Stage::get().step(kFrame);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The largest room, full and at its busiest. In the shut one every customer searches all tables every frame until
/// giving up. The counters are shares of a 60 Hz frame: the median should stay below 1/16, the 99th percentile below
/// 1/4.
void StepOfTheWorstRoom(benchmark::State& state, bool shut)
{
    openRestaurant(shut);
    for (int frame = 0; frame < kWarmUpFrames; ++frame)
        timeOfStep();
    const std::size_t customers = CharactersController::sharedController().getCustomers().size();
    if (customers == 0)
        state.SkipWithError("nobody came");

    std::vector<double> shares;
    for ([[maybe_unused]] auto _ : state)
        shares.push_back(timeOfStep() / kFrame);
    if (!shares.empty()) {
        std::ranges::sort(shares);
        state.counters["frame_share_median"] = shares[shares.size() / 2];
        state.counters["frame_share_p99"] = shares[shares.size() * 99 / 100];
        state.counters["customers"] = double(customers);
        state.counters["objects"] = double(Player::getCurrentPlayer()->getObjectsCount());
    }
    WorldController::shutdown();
}
BENCHMARK_CAPTURE(StepOfTheWorstRoom, open, false)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StepOfTheWorstRoom, shut, true)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace simmer
