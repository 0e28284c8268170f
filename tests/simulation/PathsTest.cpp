/*
 * Checks the path search on small maps drawn as text and on random ones. A path lists its tiles
 * with both ends included and is empty on failure. Besides fixed examples, plainSearch() serves as
 * a second, simpler implementation that UsageMap has to match tile for tile, ties included.
 */
#include "Restaurant.h"

#include <random>

namespace simmer::test {
namespace {

/// Rows from the top; '#' is blocked.
ObstaclesMap mapOf(std::vector<std::string_view> rows)
{
    // The first row sets the width, so no later row may be shorter.
    ObstaclesMap map(int(rows[0].size()), int(rows.size()));
    for (int y = 0; y < map.getHeight(); ++y)
        for (int x = 0; x < map.getWidth(); ++x)
            map.setTile(x, y, rows[y][x] != '#');
    return map;
}

Path search(const ObstaclesMap& map, PathNode from, PathNode to)
{
    return PathFinder::sharedFinder().buildPathForLocation(&map, from, to);
}

/// The plainest search there is, for one goal at a time: a wave that stops at the goal, then the walk back.
Path plainSearch(const ObstaclesMap& map, PathNode from, PathNode to)
{
    constexpr PathNode kSteps[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    std::map<PathNode, int> distances{{from, 0}};
    // The goal may be a blocked tile, but no other blocked tile is entered. emplace() keeps the
    // first distance found for a tile, which is the shortest.
    for (std::deque<PathNode> wave{from}; !wave.empty() && !distances.contains(to); wave.pop_front())
        for (PathNode step : kSteps)
            if (const PathNode next = wave.front() + step; next == to || map.isTileEmpty(next.x, next.y))
                if (distances.emplace(next, distances[wave.front()] + 1).second)
                    wave.push_back(next);
    if (from == to || !distances.contains(to))
        return {};
    Path path{to};
    while (path.front() != from) {
        const PathNode tile = path.front();
        // Going back from the goal, the first fitting step in the order of kSteps wins a tie. From
        // (2, 2) on an open map that is (2, 1), then (2, 0), so a path from (0, 0) runs along the
        // top row first.
        path.insert(path.begin(), tile + *std::ranges::find_if(kSteps, [&](PathNode step) {
                                      return distances.contains(tile + step) &&
                                             distances[tile + step] == distances[tile] - 1;
                                  }));
    }
    return path;
}

TEST(Paths, TheShortestPathIsTakenAndTiesAreBrokenTheSameWay)
{
    const ObstaclesMap open = mapOf({"...", "...", "..."});
    EXPECT_EQ(search(open, {0, 0}, {2, 2}), (Path{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}));
    EXPECT_EQ(search(open, {2, 2}, {0, 0}), (Path{{2, 2}, {2, 1}, {2, 0}, {1, 0}, {0, 0}}));
    EXPECT_EQ(search(open, {1, 1}, {0, 1}), (Path{{1, 1}, {0, 1}}));
    EXPECT_EQ(search(mapOf({".#.", "..."}), {0, 0}, {2, 0}), (Path{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}}));
}

TEST(Paths, EveryFailureIsTheEmptyPath)
{
    ObstaclesMap map = mapOf({"..#.", "..##"});
    map.setTile(-1, 0, true);
    map.setTile(4, 0, true);
    // In turn: the start itself, a tile walled off, a blocked one, two outside the map that
    // setTile() was asked to open, and one below it.
    for (PathNode end : Path{{0, 0}, {3, 0}, {2, 0}, {-1, 0}, {4, 0}, {0, 2}}) {
        EXPECT_THAT(search(map, {0, 0}, end), IsEmpty());
        EXPECT_THAT(search(map, end, {0, 0}), IsEmpty());
    }
    EXPECT_THAT(PathFinder::sharedFinder().buildPathForLocation(nullptr, {0, 0}, {1, 0}), IsEmpty());
}

TEST(Paths, OneWaveGivesWhatASearchForEachGoalWould)
{
    std::mt19937 dice(1);
    int found = 0;
    for (int room = 0; room < 40; ++room) {
        ObstaclesMap map(7, 9);
        for (int tile = 0; tile < 63; ++tile)
            map.setTile(tile % 7, tile / 7, dice() % 10 > 2);
        // Braces evaluate from left to right, so the seed fixes the start tile along with the
        // room.
        const PathNode from{int(dice() % 7), int(dice() % 9)};
        const UsageMap wave(map, from);
        for (int tile = 0; tile < 63; ++tile) {
            const PathNode to{tile % 7, tile / 7};
            ASSERT_EQ(wave.pathTo(to), plainSearch(map, from, to));
            found += !wave.pathTo(to).empty();
        }
    }
    // Two empty paths match as well, so enough of the 40 * 63 = 2520 comparisons must be of real
    // ones.
    EXPECT_GT(found, 1000);
}

} // namespace
} // namespace simmer::test
