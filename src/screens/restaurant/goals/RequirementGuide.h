#pragma once

#include "model/catalogue/GoalsDB.h"

namespace simmer {
class Node;
}

/// For each type of requirement, what it looks like and where in the game it is fulfilled.
namespace simmer::requirementGuide {

struct Icon {
    /// Empty when the requirement names something that the catalogue lacks.
    std::string file;
    std::vector<std::uint32_t> cropFrame;
};

Icon iconOf(const GoalRequirement& requirement);

/// Opens that place on the scene that holds `origin`.
void leadTo(const GoalRequirement& requirement, Node& origin);

} // namespace simmer::requirementGuide
