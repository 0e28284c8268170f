#pragma once

#include "engine/Texture.h"

namespace simmer {

class GoalReward;

/// The small icon of a reward; empty for an unknown type or object.
Picture rewardIcon(const GoalReward& reward);
/// "+ 250"; an object counts as one.
std::string rewardText(const GoalReward& reward);

} // namespace simmer
