#pragma once

#include "protocol/messages/PlayerMessages.h"

namespace simmer {
class Player;
}

/// For whoever loads the own profile out of a ConsolidatedPlayerData.
namespace simmer::playerBundle {

PlayerRecordHeader headerOf(const PlayerMessage& player);

/// Whether the server's copy takes the place of this device's: it is another player's, or newer.
bool supersedes(const PlayerRecordHeader& server, std::uint32_t localPlayerID, std::uint32_t localLastUpdate);

/// Gives a profile of an old format the progress that its record has no room for.
void applyProgressLists(Player& player, const ConsolidatedPlayerData& bundle);

} // namespace simmer::playerBundle
