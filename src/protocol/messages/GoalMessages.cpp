#include "protocol/messages/GoalMessages.h"

#include <algorithm>
#include <array>

namespace simmer {
namespace {

constexpr std::uint8_t kLastRequirementType = 17;
// Registering, changing the name, rating the app and reaching a restaurant size.
constexpr std::array<std::uint8_t, 4> kTypesDoneOnce{9, 10, 11, 14};

} // namespace

std::vector<GoalRequirementMessage> GoalMessage::getRequirements() const
{
    std::vector<GoalRequirementMessage> known;
    for (const GoalRequirementMessage& requirement : requirements) {
        if (requirement.type == 0 || requirement.type > kLastRequirementType)
            continue;
        known.push_back(requirement);
        if (std::ranges::count(kTypesDoneOnce, requirement.type) > 0)
            known.back().amount = 1;
    }
    return known;
}

} // namespace simmer
