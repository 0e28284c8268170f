/*
 * Works out from one activity counter which tier a badge has reached, and turns that into a
 * picture path, a fraction and a sentence. The three build on getLevel(): for level n,
 * goalAmounts_[n - 1] is the threshold passed and goalAmounts_[n] the next one.
 */
#include "model/catalogue/BadgesDB.h"

#include "base/Lifetime.h"

#include <fmt/format.h>

namespace simmer {
namespace {

// Indexed by the level reached, 0 to 3, while kTierWords is indexed by the same level to name the
// next tier: level 0 is "Empty" here and "bronze" there.
constexpr std::array kLevelNames{"Empty", "Bronze", "Silver", "Gold"};
constexpr std::array kTierWords{"bronze", "silver", "gold"};

struct Activity {
    const char* verb;
    const char* things;
};

/// By BadgeGoalType, from CoinsSpent on.
constexpr Activity kActivities[] = {
    {"Spend", "coins"},
    {"Spend", "gems"},
    {"Buy", "tables and chairs"},
    {"Buy", "wall decorations"},
    {"Buy", "floor decorations"},
    {"Buy", "counters"},
    {"Buy", "appliances"},
    {"Invite", "neighbors"},
    {"Tip", "tables"},
    {"Cook", "dishes"},
    {"Collect", "gifts"},
    {"Send", "gifts"},
    {"Collect", "tips"},
    {"Buy", "wallpapers"},
    {"Buy", "floor tiles"},
};

} // namespace

void BadgeDescriptor::setGoalAmounts(std::uint32_t bronze, std::uint32_t silver, std::uint32_t gold)
{
    goalAmounts_ = {bronze, silver, gold};
}

void BadgeDescriptor::setExperienceRewards(std::uint32_t bronze, std::uint32_t silver, std::uint32_t gold)
{
    experienceRewards_ = {bronze, silver, gold};
}

void BadgeDescriptor::setGemsRewards(std::uint32_t bronze, std::uint32_t silver, std::uint32_t gold)
{
    gemsRewards_[indexOf(BadgeType::Bronze)].set(bronze);
    gemsRewards_[indexOf(BadgeType::Silver)].set(silver);
    gemsRewards_[indexOf(BadgeType::Gold)].set(gold);
}

std::uint8_t BadgeDescriptor::getLevel(std::uint32_t progress) const
{
    // Searches from the top down; reaching a goal exactly counts. With goals 10, 50 and 100, a
    // progress of 60 fails 100, passes 50 and gives 2.
    std::uint8_t level = kTopLevel;
    while (level > 0 && progress < goalAmounts_[level - 1])
        --level;
    return level;
}

std::string BadgeDescriptor::getBadgeIcon(std::uint32_t progress) const
{
    return fmt::format("Interface/BadgesScreen/BadgesScreen{}Badge.png", kLevelNames[getLevel(progress)]);
}

float BadgeDescriptor::getNextGoalProgress(std::uint32_t progress) const
{
    const std::uint8_t level = getLevel(progress);
    // Has to leave here, as goalAmounts_ has no element at kTopLevel.
    if (level == kTopLevel)
        return 1;
    const std::uint32_t reached = level == 0 ? 0 : goalAmounts_[level - 1];
    // getLevel() ensures reached <= progress < goalAmounts_[level], so the divisor is above zero.
    // With goals 10, 50 and 100, a progress of 20 gives (20 - 10) / (50 - 10) = 0.25.
    return static_cast<float>(progress - reached) / static_cast<float>(goalAmounts_[level] - reached);
}

std::string BadgeDescriptor::getDescription(std::uint32_t progress) const
{
    const std::uint8_t level = getLevel(progress);
    if (level == kTopLevel)
        return "You've earned the gold badge!";
    // A type of 0 wraps to the largest size_t, so the single check below catches it along with
    // types past the table.
    const std::size_t activity = static_cast<std::size_t>(goalType_) - 1;
    if (activity >= std::size(kActivities))
        return {};
    const auto [verb, things] = kActivities[activity];
    return fmt::format("{} {} more {} to earn the {} badge.", verb, goalAmounts_[level] - progress, things,
                       kTierWords[level]);
}

BadgesDB& BadgesDB::sharedDB()
{
    return immortal<BadgesDB>();
}

} // namespace simmer
