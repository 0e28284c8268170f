#pragma once

#include <cstddef>
#include <functional>

namespace simmer {

/// The game's dice: one of 0 to `choices` - 1, and 0 when there is no choice.
std::size_t randomBelow(std::size_t choices);

/// The game never seeds its generator; tests and the driver do, or replace it (empty restores it).
void seedRandom(long seed);
void setRandomSource(std::function<long()> source);

} // namespace simmer
