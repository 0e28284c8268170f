#pragma once

#include "content/Content.h"
#include "protocol/messages/PlayerMessages.h"
#include "server/Database.h"

// What the answers share about players.
namespace simmer::server {

using PlayerID = std::uint32_t;

struct PlayerFacts {
    bool visible = false;
    /// One of the server's own restaurants, which nobody plays.
    bool house = false;
};

/// Adds a player who owns `restaurant`, under a new id and chef id. Only a house starts out visible.
PlayerID createPlayer(Database& database, const content::Restaurant& restaurant, bool house, std::uint32_t now);
/// Returns the new session's id, which is never 0.
std::uint32_t createSession(Database& database, PlayerID player);

std::optional<PlayerFacts> findPlayer(Database& database, PlayerID player);
/// The player as `viewer` may know of them: to anyone but themselves and their neighbours, a hidden player is nobody.
std::optional<PlayerFacts> findPlayerFor(Database& database, PlayerID viewer, PlayerID player);
PlayerLightInfoMessage cardOf(Database& database, PlayerID player);

PlayerRecordHeader headerOf(const Bytes& record);
std::optional<Bytes> recordOf(Database& database, PlayerID player);
/// Keeps the record as it is, but for a chef id other than the one this server gave the player, which it puts back.
void storeRecord(Database& database, PlayerID player, const Bytes& record, std::uint32_t now);

bool areNeighbors(Database& database, PlayerID one, PlayerID other);
std::uint32_t countNeighbors(Database& database, PlayerID player);
void makeNeighbors(Database& database, PlayerID one, PlayerID other, std::uint32_t now);
/// Returns whether they were neighbours.
bool partNeighbors(Database& database, PlayerID one, PlayerID other);
/// Whether `player` has declined an invitation of `other`, or removed them, and not invited them since.
bool refuses(Database& database, PlayerID player, PlayerID other);

} // namespace simmer::server
