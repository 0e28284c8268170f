/*
 * Keeps goals together with their requirements and picks out those on offer to a player.
 * Requirements carry their goal's id and their own position, which the goal stamps on them
 * whenever either its id or its list is set. A goal is on offer when its level and prior goal are
 * met and it is neither finished, expired nor hidden.
 */
#include "model/catalogue/GoalsDB.h"

#include "base/Lifetime.h"
#include "model/Utility.h"
#include "platform/Platform.h"

#include <algorithm>

namespace simmer {
namespace {

bool hasExpired(const GoalDescriptor& goal)
{
    // The end date itself counts as expired: with a date of 1000, the goal is on offer at 999 and
    // gone at 1000. The test for 0 keeps goals without an end from expiring at once.
    return goal.getExpirationDate() != 0 && Platform::unixTime() >= goal.getExpirationDate();
}

bool isHidden(const GoalDescriptor& goal)
{
    // The player's age is asked for only when the goal is marked FromChildren.
    return goal.getHidden() == GoalHidden::Always ||
           (goal.getHidden() == GoalHidden::FromChildren && Utility::IsUserUnder13());
}

} // namespace

GoalRequirement::GoalRequirement(GoalRequirementType type, std::uint32_t requiredID, std::uint32_t amount,
                                 std::uint32_t skipPrice, std::string title, std::string description,
                                 InstallLinks links)
    : type_(type), requiredID_(requiredID), amount_(amount), skipPrice_(skipPrice), title_(std::move(title)),
      description_(std::move(description)), links_(std::move(links))
{}

GoalRequirementType GoalRequirement::FromInt(int value)
{
    const auto type = static_cast<GoalRequirementType>(value);
    // Relies on GiftSent having the highest value: a type numbered above it would come back as
    // None until this bound is moved.
    return type <= GoalRequirementType::GiftSent ? type : GoalRequirementType::None;
}

std::string GoalRequirement::getInstallURL(const std::string& platformCode) const
{
    const auto platform = links_.find(platformCode);
    return platform == links_.end() ? std::string() : platform->second.link;
}

void GoalDescriptor::setGoalID(std::uint32_t id)
{
    goalID_ = id;
    // The requirements hold copies of the id, so they are stamped again. This lets setGoalID() and
    // setRequirements() be called in either order.
    stampRequirements();
}

void GoalDescriptor::setRequirements(std::vector<GoalRequirement> requirements)
{
    requirements_ = std::move(requirements);
    stampRequirements();
}

void GoalDescriptor::stampRequirements()
{
    // Positions count from 0 in list order: the requirements of goal 7 get (7, 0), (7, 1) and so
    // on.
    for (std::uint32_t index = 0; GoalRequirement & requirement : requirements_) {
        requirement.setGoalID(goalID_);
        requirement.setRequirementIndex(index++);
    }
}

GoalsDB& GoalsDB::sharedDB()
{
    return immortal<GoalsDB>();
}

std::vector<GoalHandle> GoalsDB::getGoals() const
{
    return select([](const GoalDescriptor&) { return true; });
}

std::vector<GoalHandle> GoalsDB::getCurrentGoals(std::uint32_t level, const std::vector<std::uint32_t>& finished) const
{
    const auto isFinished = [&](std::uint32_t id) { return std::ranges::find(finished, id) != finished.end(); };
    return select([&](const GoalDescriptor& goal) {
        // For a player of level 5 who has finished goal 3, a goal with unlock level 4 and unlock
        // goal 3 passes, while one with unlock goal 8 does not.
        const bool unlocked =
            goal.getUnlockLevel() <= level && (goal.getUnlockGoal() == 0 || isFinished(goal.getUnlockGoal()));
        return unlocked && !isFinished(goal.getGoalID()) && !hasExpired(goal) && !isHidden(goal);
    });
}

} // namespace simmer
