#pragma once

#include "base/Random.h"

#include <vector>

namespace simmer {

/// Takes a random one out of `candidates`, which must not be empty.
template <class T>
T drawFrom(std::vector<T>& candidates)
{
    const auto drawn = candidates.begin() + randomBelow(candidates.size());
    T result = std::move(*drawn);
    candidates.erase(drawn);
    return result;
}

} // namespace simmer
