/*
 * Turns the requirements as received into a filtered copy, leaving the message unchanged.
 */
#include "protocol/messages/GoalMessages.h"

namespace simmer {

std::vector<GoalRequirementMessage> GoalMessage::getRequirements() const
{
    using enum GoalRequirementType;
    std::vector<GoalRequirementMessage> known;
    for (const GoalRequirementMessage& requirement : requirements) {
        const GoalRequirementType type{requirement.type};
        // GiftSent serves as the upper bound, so a type numbered above it is skipped until this
        // test is raised.
        if (type == None || type > GiftSent)
            continue;
        known.push_back(requirement);
        if (type == UserRegistered || type == NameChanged || type == AppRated || type == RestaurantSize)
            known.back().amount = 1;
    }
    return known;
}

} // namespace simmer
