#pragma once

#include "simulation/paths/ObstaclesMap.h"
#include "simulation/paths/PathNode.h"

#include <vector>

namespace simmer {

/// The walking distance from one start to every tile. One such wave answers for any number of goals, which keeps
/// cheap the table search that waiting customers repeat every frame.
class UsageMap {
public:
    /// The start counts as walkable whatever the map says.
    UsageMap(const ObstaclesMap& map, PathNode start);

    /// A shortest path, on which the goal may be a blocked tile (a chair). Among equally short ones, the walk back from
    /// the goal prefers y - 1, then x + 1, y + 1, x - 1. Empty when the goal is the start.
    Path pathTo(PathNode goal) const;

private:
    bool contains(PathNode tile) const;
    int& distanceAt(PathNode tile);
    int distanceAt(PathNode tile) const;

    int width_;
    int height_;
    std::vector<int> distances_;
};

class PathFinder {
public:
    static PathFinder& sharedFinder();

    /// Empty without a map, with an end that is blocked or outside, with equal ends, and when nothing connects them.
    Path buildPathForLocation(const ObstaclesMap* map, PathNode from, PathNode to) const;
};

} // namespace simmer
