/*
 * Draws from the replacement when one is set, otherwise from lrand48(), and brings the number into
 * range by taking the remainder.
 */
#include "base/Random.h"

#include <cstdlib>

namespace simmer {
namespace {

std::function<long()> replacement;

} // namespace

std::size_t randomBelow(std::size_t choices)
{
    if (choices == 0)
        return 0;
    return static_cast<std::size_t>(replacement ? replacement() : lrand48()) % choices;
}

void seedRandom(long seed)
{
    srand48(seed);
}

void setRandomSource(std::function<long()> source)
{
    replacement = std::move(source);
}

} // namespace simmer
