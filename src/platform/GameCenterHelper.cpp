/*
 * Keeps the scores and achievement steps in two maps, posts changes through GameCenter and can
 * write the maps to a file and read them back. GameCenter drops posts while signed out, but the
 * maps are updated all the same, so SendCachedData can deliver them after a sign-in. SaveData and
 * LoadData must agree on the layout: a count and its scores, then a count and its achievements.
 */
#include "platform/GameCenterHelper.h"

#include "base/Lifetime.h"
#include "base/Log.h"
#include "engine/Assets.h"
#include "platform/GameCenter.h"
#include "protocol/wire/DataBuffer.h"

#include <algorithm>

namespace simmer {

namespace {

std::filesystem::path cachePath()
{
    return assets::writablePath("gamecache.dat");
}

void postPercent(const std::string& achievement, GameCenterHelper::AchievementInfo info)
{
    // Widened to 64 bits because reached * 100 would overflow 32 bits above 42,949,672 steps. The
    // division rounds down: 1 of 3 steps posts 33. The total must not be 0, which both
    // PostAchievement and LoadData see to.
    const std::uint64_t reached = std::min(info.progress, info.total);
    GameCenter::postAchievement(achievement, static_cast<int>(reached * 100 / info.total));
}

/// Reads a count and that many entries of an identifier and `numbers` numbers, which `store` reads. False when the
/// data ends first; the entry that was cut is dropped.
template <class Store>
bool readEntries(DataBuffer& input, std::size_t numbers, Store store)
{
    for (std::uint32_t count = input.readUnsignedInt(); count > 0; --count) {
        const std::size_t start = input.getPosition();
        // Bytes the whole entry takes: the length word, the text and the numbers. A five-byte
        // identifier with one number needs 2 + 5 + 4 = 11. Reading the length moves the position,
        // hence the seek back before the check and before store reads the entry.
        const std::size_t size = sizeof(std::uint16_t) + input.readUnsignedWord() + numbers * sizeof(std::uint32_t);
        input.seekTo(static_cast<std::int64_t>(start));
        if (input.bytesLeft() < size)
            return false;
        store(input.readString());
    }
    return true;
}

} // namespace

GameCenterHelper& GameCenterHelper::getInstance()
{
    return immortal<GameCenterHelper>();
}

void GameCenterHelper::AddScore(const std::string& leaderboard, std::uint32_t score)
{
    const auto cached = scores_.find(leaderboard);
    if (cached == scores_.end() || cached->second < score)
        GameCenter::postScore(leaderboard, static_cast<int>(score));
    scores_[leaderboard] = score;
}

void GameCenterHelper::IncrementScore(const std::string& leaderboard, std::uint32_t amount)
{
    // A leaderboard without an entry starts at 0, so the first increment posts the amount itself.
    GameCenter::postScore(leaderboard, static_cast<int>(scores_[leaderboard] += amount));
}

void GameCenterHelper::PostAchievement(const std::string& achievement, std::uint32_t total, std::uint32_t progress)
{
    // Replaces the whole entry, so a new total or a lower progress also takes effect.
    if (total > 0)
        postPercent(achievement, achievements_[achievement] = {total, std::min(progress, total)});
}

void GameCenterHelper::IncrementAchievement(const std::string& achievement, std::uint32_t total, std::uint32_t amount)
{
    const auto cached = achievements_.find(achievement);
    // 64 bits keep the sum from wrapping before it is capped: 4 steps plus 3 with a total of 5
    // gives 5.
    const std::uint64_t before = cached != achievements_.end() ? cached->second.progress : 0;
    PostAchievement(achievement, total, static_cast<std::uint32_t>(std::min<std::uint64_t>(before + amount, total)));
}

void GameCenterHelper::SendCachedData()
{
    for (const auto& [leaderboard, score] : scores_)
        GameCenter::postScore(leaderboard, static_cast<int>(score));
    for (const auto& [achievement, info] : achievements_)
        postPercent(achievement, info);
}

void GameCenterHelper::SaveData()
{
    DataBuffer output;
    output.writeInt(static_cast<std::uint32_t>(scores_.size()));
    for (const auto& [leaderboard, score] : scores_) {
        output.writeString(leaderboard);
        output.writeInt(score);
    }
    output.writeInt(static_cast<std::uint32_t>(achievements_.size()));
    for (const auto& [achievement, info] : achievements_) {
        output.writeString(achievement);
        output.writeInt(info.total);
        output.writeInt(info.progress);
    }
    if (!writeFileSafely(cachePath(), output.getData()))
        logLine("Unable to write the score cache to '{}'", cachePath().string());
}

void GameCenterHelper::LoadData()
{
    // Without a readable file the maps stay as they are; they are cleared only once there is data
    // to replace them.
    auto bytes = readFile(cachePath());
    if (!bytes)
        return;
    DataBuffer input(std::move(*bytes));
    scores_.clear();
    achievements_.clear();

    // A cut in the scores leaves no known place where the achievements start, so loading stops
    // with the scores read so far.
    if (!readEntries(input, 1, [&](const std::string& leaderboard) { scores_[leaderboard] = input.readUnsignedInt(); }))
        return;
    readEntries(input, 2, [&](const std::string& achievement) {
        // Braces evaluate from left to right, so the total is read before the progress, as
        // SaveData writes them.
        const AchievementInfo info{input.readUnsignedInt(), input.readUnsignedInt()};
        if (info.total > 0)
            achievements_[achievement] = info;
    });
}

} // namespace simmer
