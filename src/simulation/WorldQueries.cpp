// What customers and serving ask about the shown restaurant.
#include "simulation/WorldController.h"

#include "model/Player.h"
#include "model/catalogue/GameParametersDB.h"
#include "simulation/Lottery.h"
#include "simulation/customers/CharactersController.h"
#include "simulation/objects/Appliance.h"
#include "simulation/objects/Cashbox.h"
#include "simulation/objects/Counter.h"
#include "simulation/objects/Door.h"
#include "simulation/objects/Table.h"

#include <set>

namespace simmer {

namespace {

constexpr float kVisitorsPerTile = 0.15f;
constexpr float kVisitorsPerTileOfSide = 1.26f;

using Objects = std::span<const Ref<LocationObject>>;

/// The class is the quick test. The cast is the sure one, since a catalogue update may change a descriptor's class.
template <class Kind>
std::vector<Kind*> select(Objects objects, std::predicate<ObjectClass> auto isOfKind)
{
    std::vector<Kind*> selected;
    // An object counts only if it passes both tests, and the result keeps the order of the list.
    for (const auto& object : objects)
        if (auto* found = isOfKind(object->getObjectClass()) ? dynamic_cast<Kind*>(object.get()) : nullptr)
            selected.push_back(found);
    return selected;
}

template <class Kind>
std::vector<Kind*> select(Objects objects, ObjectClass wanted)
{
    return select<Kind>(objects, [wanted](ObjectClass objectClass) { return objectClass == wanted; });
}

/// The chairs, looked up by the tile that they face.
class Seats {
public:
    explicit Seats(Objects objects)
    {
        for (const auto& object : objects)
            if (object->getObjectClass() == ObjectClass::Chair)
                seats_.push_back({object->getLocation() + grid::stepToward(object->getAngle()), object->getLocation()});
        // Sorting by the faced tile allows the binary search in facing(). It has to be stable, so
        // that chairs around one table stay in object order.
        std::ranges::stable_sort(seats_, {}, &Seat::faced);
    }

    /// In object order.
    std::vector<Tile> facing(Tile table) const
    {
        std::vector<Tile> chairs;
        const auto first = std::ranges::lower_bound(seats_, table, {}, &Seat::faced);
        for (const Seat& seat : std::span(first, std::ranges::upper_bound(seats_, table, {}, &Seat::faced)))
            chairs.push_back(seat.chair);
        return chairs;
    }

private:
    struct Seat {
        Tile faced;
        Tile chair;
    };

    std::vector<Seat> seats_;
};

} // namespace

std::vector<Counter*> WorldController::getAllCounters() const
{
    return select<Counter>(objects(), ObjectClass::Counter);
}

std::vector<Door*> WorldController::getAllDoors() const
{
    return select<Door>(objects(), ObjectClass::Door);
}

std::vector<Appliance*> WorldController::getAllAppliances() const
{
    return select<Appliance>(objects(), isAppliance);
}

std::vector<Cashbox*> WorldController::getAllCashboxes(bool onlyEnabled) const
{
    auto desks = select<Cashbox>(objects(), ObjectClass::Cashbox);
    if (onlyEnabled)
        std::erase_if(desks, [](const Cashbox* desk) { return !desk->isEnabled(); });
    return desks;
}

std::vector<Counter*> WorldController::getCountersWithFood() const
{
    auto counters = getAllCounters();
    std::erase_if(counters, [](const Counter* counter) { return !counter->hasFood(); });
    return counters;
}

Counter* WorldController::getEmptyCounter() const
{
    return shown_ ? shown_->getEmptyCounter() : nullptr;
}

bool WorldController::hasAvailableCounter(const DishHandle& dish) const
{
    return shown_ && shown_->hasAvailableCounter(dish);
}

Counter* WorldController::getAvailableCounter(const DishHandle& dish)
{
    return shown_ ? shown_->getAvailableCounter(dish) : nullptr;
}

float WorldController::getMaxVisitorsForRestaurant() const
{
    const GameParametersDB& parameters = GameParametersDB::sharedDB();
    // The parameter picks between demand that grows with the area and demand that grows with the
    // side of a square of equal area. Each has its own fallback rate.
    const bool byArea = parameters.getIntParameter("CUSTOMERS_VISITING_FUNCTION", 0) == 0;
    const float rate =
        parameters.getParameter("CUSTOMERS_VISITING_RATE", byArea ? kVisitorsPerTile : kVisitorsPerTileOfSide);
    const float area = float(width() * height());
    // With the fallback rates, a 9 by 9 room gives ceil(12.15) = 13 by area, or 11.34 rounded to
    // 11 by side. At half happiness these become ceil(6.5) = 7 and ceil(5.5) = 6.
    const float demand = byArea ? std::ceil(area * rate) : std::trunc(std::sqrt(area) * rate + 0.5f);
    // Without a player the happiness is 0, and the result is then the minimum of 1.
    const float happiness = shown_ ? float(shown_->getHappiness()) / float(Player::kMaxHappiness) : 0;
    return std::max(1.0f, std::ceil(demand * happiness));
}

int WorldController::getNumberOfAvailableTables() const
{
    const std::vector<Door*> doors = getAllDoors();
    const auto isEntryPoint = [&](Tile tile) {
        // The tile must be tested by itself, since buildPath() treats both of its ends as free and
        // would accept one with an object on it.
        return isTileEmpty(tile.x, tile.y) && std::ranges::any_of(doors, [&](const Door* door) {
                   return !buildPath(door->getFloorTile(), tile).empty();
               });
    };

    // A set, because the same table may be reachable from several desks and must count once.
    std::set<const Table*> tables;
    // Disabled desks count as well, and so do free tables that are already reserved.
    for (const Cashbox* desk : getAllCashboxes(false)) {
        const auto frontTiles = desk->getFrontTiles();
        // Only the first front tile that a door leads to is searched from; a desk without one adds
        // no tables.
        if (const auto entry = std::ranges::find_if(frontTiles, isEntryPoint); entry != frontTiles.end())
            for (const TableRoute& route : searchForEmptyTable(*entry, false))
                tables.insert(route.table);
    }
    return int(tables.size());
}

RotationAngle WorldController::getAngleForNodes(PathNode from, PathNode to)
{
    const PathNode step = to - from;
    if (step == grid::stepToward(RotationAngle::PlusX))
        return RotationAngle::PlusX;
    if (step == grid::stepToward(RotationAngle::MinusX))
        return RotationAngle::MinusX;
    // The fallback is PlusY: it covers a step of zero and any that isn't a single step along x or
    // a move straight towards negative y.
    return step.x == 0 && step.y < 0 ? RotationAngle::MinusY : RotationAngle::PlusY;
}

ObstaclesMap WorldController::buildObstaclesMap() const
{
    ObstaclesMap map(width(), height());
    for (int x = 0; x < map.getWidth(); ++x)
        for (int y = 0; y < map.getHeight(); ++y)
            map.setTile(x, y, !index_.get({x, y}));
    for (Tile cashier : CharactersController::sharedController().getCashierTiles())
        map.setTile(cashier.x, cashier.y, false);
    return map;
}

Path WorldController::buildPath(Tile from, Tile to) const
{
    ObstaclesMap map = buildObstaclesMap();
    // Both ends are opened because either may be occupied, such as the tile of a door or a chair.
    // This happens on a fresh map for each call, so it affects no other search.
    map.setTile(from.x, from.y, true);
    map.setTile(to.x, to.y, true);
    return PathFinder::sharedFinder().buildPathForLocation(&map, from, to);
}

std::vector<WorldController::TableRoute> WorldController::searchForEmptyTable(Tile from, bool onlyUnreserved) const
{
    auto tables = select<Table>(objects(), ObjectClass::Table);
    std::erase_if(tables, [&](const Table* table) {
        return table->getState() != TableFree || (onlyUnreserved && table->isReserved());
    });
    // Leaves before the seats and the distances are worked out, which would be wasted without a
    // table.
    if (tables.empty())
        return {};

    const Seats seats(objects());
    // One map of distances from the start serves every chair of every table, where buildPath()
    // would need a new map for each.
    const UsageMap distances(buildObstaclesMap(), from);
    std::vector<TableRoute> routes;
    for (Table* table : tables) {
        // Tries the chairs that drawFrom() hands over until one can be reached. A table gets at
        // most one route, and none if no chair faces it or all of them are cut off.
        for (auto chairs = seats.facing(table->getLocation()); !chairs.empty();) {
            if (Path path = distances.pathTo(drawFrom(chairs)); !path.empty()) {
                routes.push_back({table, std::move(path)});
                break;
            }
        }
    }
    return routes;
}

} // namespace simmer
