#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// What the restaurant sold while nobody was watching.
namespace simmer::awaySales {

struct Result {
    std::uint32_t plates = 0;
    std::uint32_t coins = 0;
};

/// Takes the plates off the own restaurant's counters and pays for them. The restaurant must be on screen.
Result collect();

/// How many customers were served in that time, had there been food enough.
std::uint32_t customersServed(std::uint32_t seconds, float visitorsPerMinute, int freeTables);

/// How many plates each counter gives. What does not divide evenly, or is more than the last counter has, is not sold.
std::vector<std::uint32_t> spread(std::uint32_t customers, std::span<const std::uint32_t> stocks);

} // namespace simmer::awaySales
