/*
 * Finds shortest routes over a tile grid with a breadth-first search. UsageMap floods outward from
 * the start and stores each reached tile's step count; pathTo() then walks back from the goal
 * along falling counts.
 */
#include "simulation/paths/PathFinder.h"

#include "base/Lifetime.h"

#include <algorithm>
#include <array>
#include <limits>

namespace simmer {

namespace {

constexpr int kUnreached = std::numeric_limits<int>::max();
// The order settles ties: the first of several equally near neighbours wins, so changing it
// changes which shortest route is taken.
constexpr std::array<PathNode, 4> kNeighbourOrder{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

} // namespace

UsageMap::UsageMap(const ObstaclesMap& map, PathNode start)
    : width_(map.getWidth()), height_(map.getHeight()), distances_(std::size_t(width_) * height_, kUnreached)
{
    if (!contains(start))
        return;
    std::vector<PathNode> wave;
    // A tile enters the wave at most once, so this capacity is enough.
    wave.reserve(distances_.size());
    wave.push_back(start);
    distanceAt(start) = 0;
    for (std::size_t next = 0; next < wave.size(); ++next) {
        const PathNode tile = wave[next];
        for (PathNode step : kNeighbourOrder) {
            const PathNode neighbour = tile + step;
            // The map test comes first because it also rejects tiles outside the grid, which the
            // writable distanceAt() does not check.
            if (map.isTileEmpty(neighbour.x, neighbour.y) && distanceAt(neighbour) == kUnreached) {
                distanceAt(neighbour) = distanceAt(tile) + 1;
                wave.push_back(neighbour);
            }
        }
    }
}

// Reads the distance from the goal's neighbours, so the goal itself may be blocked. If the nearest
// neighbour is 2 steps from the start, the path has 2 + 2 = 4 tiles, both ends included. A goal
// equal to the start gives an empty path.
Path UsageMap::pathTo(PathNode goal) const
{
    if (!contains(goal) || distanceAt(goal) == 0)
        return {};
    const auto nearestNeighbour = [this](PathNode tile) {
        return tile + std::ranges::min(kNeighbourOrder, {}, [&](PathNode step) { return distanceAt(tile + step); });
    };
    const int distance = distanceAt(nearestNeighbour(goal));
    if (distance == kUnreached)
        return {};

    Path path(std::size_t(distance) + 2, goal);
    for (std::size_t i = path.size() - 1; i > 0; --i)
        path[i - 1] = nearestNeighbour(path[i]);
    return path;
}

bool UsageMap::contains(PathNode tile) const
{
    return tile.x >= 0 && tile.x < width_ && tile.y >= 0 && tile.y < height_;
}

int& UsageMap::distanceAt(PathNode tile)
{
    return distances_[tile.x * height_ + tile.y];
}

// Outside tiles count as unreached, which lets pathTo() look past the grid's edge.
int UsageMap::distanceAt(PathNode tile) const
{
    return contains(tile) ? distances_[tile.x * height_ + tile.y] : kUnreached;
}

PathFinder& PathFinder::sharedFinder()
{
    return immortal<PathFinder>();
}

// Stricter than pathTo() alone: both ends must be walkable.
Path PathFinder::buildPathForLocation(const ObstaclesMap* map, PathNode from, PathNode to) const
{
    if (!map || !map->isTileEmpty(from.x, from.y) || !map->isTileEmpty(to.x, to.y))
        return {};
    return UsageMap(*map, from).pathTo(to);
}

} // namespace simmer
