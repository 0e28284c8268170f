/*
 * Checks how scores and achievements reach the host, how they survive a restart in gamecache.dat,
 * and how sign-ins are announced. Tests feed the shared cache, send sign-in events through `game`
 * and read the posts the host recorded. A restart is played by a second helper that loads the same
 * file.
 */
#include "platform/GameCenter.h"
#include "platform/GameCenterHelper.h"
#include "platform/PlatformFixture.h"

namespace simmer::test {
namespace {

// clang-format off
const Bytes kSavedCache = {
    2, 0, 0, 0,   2, 0, 'a', 'b', 7, 0, 0, 0,   1, 0, 'c', 0, 1, 0, 0,
    1, 0, 0, 0,   1, 0, 'x', 10, 0, 0, 0, 4, 0, 0, 0,
};
// clang-format on
const TextList kSavedPosts = {R"(GameActivity.postScore(7, "ab"))", R"(GameActivity.postScore(256, "c"))",
                              R"(GameActivity.postAchievement("x", 40))"};

class ScoreCache : public PlatformFixture {
protected:
    TextList postsAfterRestart()
    {
        // A new helper starts without the shared one's memory, so what it posts after the sign-in
        // comes from the file.
        GameCenterHelper restarted;
        restarted.LoadData();
        game.onLoginGooglePlay();
        restarted.SendCachedData();
        return host.takeCalls();
    }

    std::vector<int> posted(const std::string& method, std::size_t argument)
    {
        std::vector<int> numbers;
        for (const auto& call : host.callsTo(method))
            numbers.push_back(call.argument<int>(argument));
        return numbers;
    }

    GameCenterHelper& cache = GameCenterHelper::getInstance();
};

TEST_F(ScoreCache, AScoreIsPostedWhenItBeatsTheLastOne)
{
    game.onLoginGooglePlay();
    // The comparison is with the last score, not the best: 100 is not posted after 120 but is
    // remembered, so 110 is posted. The second 110 is no gain, and 5 more makes 115.
    for (std::uint32_t score : {0, 120, 100, 110, 110})
        cache.AddScore("board", score);
    cache.IncrementScore("board", 5);
    EXPECT_THAT(posted("GameActivity.postScore", 0), ElementsAre(0, 120, 110, 115));
}

TEST_F(ScoreCache, AchievementsArePostedAsWholePercentages)
{
    game.onLoginGooglePlay();
    // The total comes before the value: 30 of 25 is capped at 100, and 1 of 3 is rounded down to
    // 33.
    cache.PostAchievement("a", 25, 30);
    cache.PostAchievement("a", 3, 1);
    cache.IncrementAchievement("a", 3, 1);
    // A sum that wrapped at 32 bits would fall back to 1 of 3; it has to stop at full instead.
    cache.IncrementAchievement("a", 3, UINT32_MAX);
    cache.PostAchievement("huge", 4'000'000'000, 2'000'000'000);
    cache.PostAchievement("none", 0, 1);
    EXPECT_THAT(posted("GameActivity.postAchievement", 1), ElementsAre(100, 33, 66, 100, 50));
}

TEST_F(ScoreCache, WhatWasEarnedSignedOutIsPostedAfterARestart)
{
    cache.PostAchievement("x", 10, 4);
    cache.AddScore("c", 256);
    cache.AddScore("ab", 7);
    // Loading here must neither drop nor double what was just earned.
    cache.LoadData();
    cache.SaveData();
    EXPECT_THAT(host.takeCalls(), IsEmpty());
    EXPECT_EQ(readFile(folder / "gamecache.dat"), kSavedCache);
    EXPECT_EQ(postsAfterRestart(), kSavedPosts);
}

TEST_F(ScoreCache, ADamagedFileGivesItsWholeEntriesOnly)
{
    for (std::size_t size = 0; size < kSavedCache.size(); ++size) {
        writeFile("gamecache.dat", ByteView(kSavedCache).first(size));
        // The first score ends at byte 12 and the second at 19. The achievement needs all 34
        // bytes, a size this loop never reaches.
        const int whole = (size >= 12) + (size >= 19);
        EXPECT_EQ(postsAfterRestart(), TextList(kSavedPosts.begin(), kSavedPosts.begin() + whole)) << size;
    }

    Bytes hugeCount = kSavedCache;
    // The highest byte of the achievement count; the one entry that is there must still be read.
    hugeCount[22] = 0xFF;
    writeFile("gamecache.dat", hugeCount);
    EXPECT_EQ(postsAfterRestart(), kSavedPosts);

    Bytes noTotal = kSavedCache;
    // The achievement's total drops from 10 to 0, which leaves no percentage to post.
    noTotal[26] = 0;
    writeFile("gamecache.dat", noTotal);
    EXPECT_THAT(postsAfterRestart(), ElementsAre(kSavedPosts[0], kSavedPosts[1]));
}

TEST_F(ScoreCache, ASignInReachesTheListenersThatAreStillThere)
{
    struct Listener : GameCenter::GameCenterListener {
        Listener() { GameCenter::registerListener(this); }
        void onGameCenterLoggedIn() override
        {
            heard += GameCenter::isLoggedIn() ? "in " : "too early ";
            // Destroys the second listener while the sign-in is being announced; the walk must
            // pass over it and still reach `last`.
            victim.reset();
        }
        void onGameCenterLoggedOut() override { heard += GameCenter::isLoggedIn() ? "too early " : "out "; }

        std::string heard;
        std::unique_ptr<Listener> victim;
    };
    Listener first;
    first.victim = std::make_unique<Listener>();
    Listener last;

    game.onLoginGooglePlay();
    game.onLogoutGooglePlay();
    EXPECT_EQ(first.heard, "in out ");
    EXPECT_EQ(last.heard, "in out ");
}

} // namespace
} // namespace simmer::test
