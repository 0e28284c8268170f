#pragma once

namespace simmer {

struct GlobalVariables {
    /// While set, requests are dropped without an answer.
    static inline bool offlineMode = false;
};

} // namespace simmer
