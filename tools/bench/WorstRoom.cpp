/*
 * Clears the current restaurant and fills a room of 23 by 25: the kitchen along the first rows,
 * tables and chairs behind it, then walls and floor. Objects, wallpaper and tiles come from the
 * catalogue through nextOf, which goes round the rows of a class so that the room shows as many
 * different ones as it can. The walls are covered last because decorations go only where the wall
 * is still empty, and the door must have its place first.
 */
#include "bench/WorstRoom.h"

#include "model/Player.h"
#include "simulation/WorldController.h"
#include "simulation/objects/Appliance.h"
#include "simulation/objects/Counter.h"

namespace simmer::bench {
namespace {

constexpr int kWidth = 23;
constexpr int kHeight = 25;
/// The rows before it hold the kitchen and the way from the door.
constexpr int kFirstHallRow = 3;
constexpr int kFirstCounterColumn = 5;
constexpr int kFirstApplianceColumn = 11;
constexpr std::uint32_t kEndlessPlates = 1'000'000;
constexpr std::array kAppliances{ObjectClass::Appliance1, ObjectClass::Appliance2, ObjectClass::Appliance3,
                                 ObjectClass::Appliance4, ObjectClass::Appliance5, ObjectClass::Appliance6};

WorldController& world()
{
    return WorldController::sharedController();
}

const ObjectDescriptor* nextOf(ObjectClass objectClass)
{
    // The counts live as long as the process, so a second room goes on where the first one
    // stopped. With three rows the picks are 0, 1, 2, 0.
    static std::map<ObjectClass, std::size_t> taken;
    const auto rows = ObjectsDB::sharedDB().objectsForClass(objectClass);
    return rows.empty() ? nullptr : rows[taken[objectClass]++ % rows.size()];
}

LocationObject* place(ObjectClass objectClass, int x, int y)
{
    const ObjectDescriptor* row = nextOf(objectClass);
    return row ? world().placeObject(row, x, y, true) : nullptr;
}

void coverWall(int x, int y)
{
    if (const ObjectDescriptor* paper = nextOf(ObjectClass::Wallpaper))
        world().setWallpaper(x, y, paper->getID());
    if (world().isWallEmpty(x, y))
        place(ObjectClass::WallDecoration, x, y);
}

void coverWallsAndFloor()
{
    for (int y = 0; y < kHeight; ++y)
        coverWall(-1, y);
    for (int x = 0; x < kWidth; ++x) {
        coverWall(x, -1);
        for (int y = 0; y < kHeight; ++y)
            if (const ObjectDescriptor* tile = nextOf(ObjectClass::FloorTile))
                world().setFloorTile(x, y, tile->getID());
    }
}

void furnishKitchen()
{
    place(ObjectClass::Door, -1, 2);
    place(ObjectClass::Cashbox, 3, 1);
    for (int x = kFirstCounterColumn; x < kFirstApplianceColumn; ++x)
        place(ObjectClass::Counter, x, 0);
    for (int x = kFirstApplianceColumn; x < kWidth; ++x) {
        // Columns 11 to 22 are twelve places, two for each class, beginning with the sixth: 11 % 6
        // is 5.
        place(kAppliances[x % kAppliances.size()], x, 0);
        place(ObjectClass::FloorDecoration, x, 1);
    }

    // Counters need at least one dish here, since the remainder below is taken by the number of
    // dishes.
    const auto dishes = DishesDB::sharedDB().getDishes(false);
    for (std::size_t next = 0; Counter * counter : world().getAllCounters())
        counter->store(dishes[next++ % dishes.size()], kEndlessPlates);
    for (Appliance* appliance : world().getAllAppliances())
        if (const auto menu = DishesDB::sharedDB().dishesForAppliance(appliance->getApplianceClass()); !menu.empty())
            appliance->startCooking(menu.back());
}

void furnishHall(Hall hall)
{
    for (int y = kFirstHallRow; y < kHeight; ++y) {
        // Column 0 gives 3, a table; then come a chair turned to MinusX, the aisle, a chair turned
        // to PlusX and two tables at 4 and 5. The last column, 22, is an aisle again.
        for (int x = 0; x < kWidth; ++x) {
            // Aisle, chair, table, table, chair.
            const int column = (x + 3) % 5;
            if (hall == Hall::Shut && y == kFirstHallRow)
                place(ObjectClass::Counter, x, y);
            else if (column == 2 || column == 3)
                place(ObjectClass::Table, x, y);
            else if (column != 0 || hall == Hall::Shut)
                place(ObjectClass::Chair, x, y)->setAngle(column == 4 ? RotationAngle::MinusX : RotationAngle::PlusX);
        }
    }
}

} // namespace

void furnishWorstRoom(Hall hall)
{
    Player& player = *world().getCurrentPlayer();
    // Index 0 is asked for afresh each time, as removal changes the list being walked. The loop
    // ends only because each removal lowers the count.
    while (player.getObjectsCount() > 0)
        world().removeObject(player.getObjectAtIndex(0));
    player.setRestaurantSize(kWidth, kHeight);
    world().updateRestaurantExpand();
    furnishKitchen();
    furnishHall(hall);
    coverWallsAndFloor();
}

} // namespace simmer::bench
