/*
 * Filters a goal's rewards down to the displayable types and supplies the icon and the amount text
 * for each.
 */
#include "ui/GoalRewards.h"

#include "model/catalogue/GoalsDB.h"
#include "model/catalogue/ObjectsDB.h"
#include "ui/Builders.h"

#include <fmt/format.h>

namespace simmer {

std::vector<GoalReward> knownRewards(const GoalDescriptor& goal)
{
    std::vector<GoalReward> rewards = goal.getRewards();
    // This is a range check, so it relies on the order of the enum: a new type is kept only if its
    // value lies between Coins and Object.
    std::erase_if(rewards, [](const GoalReward& reward) {
        return reward.getRewardType() < GoalRewardType::Coins || reward.getRewardType() > GoalRewardType::Object;
    });
    return rewards;
}

Picture rewardIcon(const GoalReward& reward)
{
    switch (reward.getRewardType()) {
    case GoalRewardType::Coins:
        return block("CoinIcon");
    case GoalRewardType::Gems:
        return block("GemIcon");
    case GoalRewardType::Experience:
        return block("ExperienceIcon");
    case GoalRewardType::Object:
        if (const ObjectDescriptor* object = ObjectsDB::sharedDB().findDescriptor(reward.getReward()))
            return object->getLocalSkinImage(RotationAngle::PlusY);
    }
    return {};
}

std::string rewardText(const GoalReward& reward)
{
    // For an object getReward() is the key that rewardIcon() looks up, not an amount.
    return fmt::format("+ {}", reward.getRewardType() == GoalRewardType::Object ? 1 : reward.getReward());
}

} // namespace simmer
