#pragma once

#include "engine/Texture.h"

#include <vector>

namespace simmer {

class GoalDescriptor;
class GoalReward;

/// The rewards that are shown and paid: those of an unknown type are left out.
std::vector<GoalReward> knownRewards(const GoalDescriptor& goal);
/// The small icon of a reward; empty for an unknown type or object.
Picture rewardIcon(const GoalReward& reward);
/// "+ 250"; an object counts as one.
std::string rewardText(const GoalReward& reward);

} // namespace simmer
