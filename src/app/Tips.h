#pragma once

#include <span>

namespace simmer {

class Player;
struct TipsNotificationMessage;

/// Lays each of the tips on a table of `player` that has none, for as long as there is such a table.
void layTips(Player& player, std::span<const TipsNotificationMessage> tips);

} // namespace simmer
