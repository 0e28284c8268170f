#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace simmer {

/// Remembers scores and achievement progress in "gamecache.dat", so that what was earned while signed out reaches the
/// play services later. The identifiers are in base/BuildSettings.h.
class GameCenterHelper {
public:
    struct AchievementInfo {
        std::uint32_t total = 0;
        std::uint32_t progress = 0;
    };

    static GameCenterHelper& getInstance();

    /// Posts only a score above the cached one, but caches every score: the last, not the best.
    void AddScore(const std::string& leaderboard, std::uint32_t score);
    void IncrementScore(const std::string& leaderboard, std::uint32_t amount);

    /// `total` is the number of steps that make 100 percent; a call with 0 is ignored.
    void PostAchievement(const std::string& achievement, std::uint32_t total, std::uint32_t progress);
    void IncrementAchievement(const std::string& achievement, std::uint32_t total, std::uint32_t amount);

    /// Posts everything again, after a sign-in.
    void SendCachedData();
    void SaveData();
    void LoadData();

private:
    std::map<std::string, std::uint32_t> scores_;
    std::map<std::string, AchievementInfo> achievements_;
};

} // namespace simmer
