#pragma once

#include <cstdint>
#include <random>

namespace simmer {
class Player;
}

namespace simmer::torture {

inline constexpr std::uint32_t kRichCoins = 5'000'000;
inline constexpr std::uint32_t kRichGems = 20'000;
inline constexpr std::uint32_t kFirstDish = 101;

/// Brings about what random taps would take days to: an empty purse, a full counter, a level, a new or mastered dish.
void changeFortune(Player& player, std::mt19937& dice);

} // namespace simmer::torture
