#pragma once

#include <map>
#include <string>
#include <string_view>

namespace simmer {

struct TutorialItem {
    std::string message;
    std::string remark;
    /// What Next does, such as "next" or "highlight_stove".
    std::string action;

    bool operator==(const TutorialItem&) const = default;
};

/// By step number.
using TutorialSteps = std::map<int, TutorialItem>;

/// Each child of the root is a step. A document that is not well-formed is reported and has none.
TutorialSteps parseTutorialSteps(std::string_view xml);

} // namespace simmer
