/*
 * Keeps players, sessions, restaurant records and neighbour pairs in the database. A record is
 * stored whole, and its header is also copied into card columns, so a card can be read without
 * decoding the record. Both a new player's record and later ones go through storeRecord, which
 * checks the chef id first. Nothing here opens a transaction, so a caller whose writes belong
 * together needs one around them.
 */
#include "server/Players.h"

#include "base/Text.h"

#include <algorithm>
#include <random>

namespace simmer::server {
namespace {

constexpr std::size_t kChefIDLength = 6;
// Bounds the card columns only. The stored record keeps its names at full length, so the two can
// differ.
constexpr std::size_t kLongestName = 128;

/// From the system's secure source: a session id is all that stands between a restaurant and a stranger.
std::uint32_t randomBetween(std::uint32_t first, std::uint32_t last)
{
    // One source for each thread, opened at its first use there, so calls on several threads need
    // no lock.
    thread_local std::random_device source("/dev/urandom");
    // Both ends are included, so 'Z' and UINT32_MAX can come up.
    return std::uniform_int_distribution(first, last)(source);
}

std::string unusedChefID(Database& database)
{
    std::string chefID(kChefIDLength, ' ');
    // Six letters give 26^6, or 308,915,776, ids. A clash is unlikely but possible, and chef_id is
    // UNIQUE, so a taken id is drawn again rather than failing the insert.
    do
        std::ranges::generate(chefID, [] { return static_cast<char>(randomBetween('A', 'Z')); });
    while (database.exists("SELECT 1 FROM players WHERE chef_id = ?", chefID));
    return chefID;
}

std::string nameForCard(std::string_view name)
{
    return std::string(cutAtCharacter(validUtf8(name), kLongestName));
}

// A chef id is how others find a player, so a client's copy of the record does not get to choose it.
Bytes withOwnChefID(Database& database, PlayerID player, const Bytes& record)
{
    DataBuffer input(record);
    PlayerRecordHeader header = PlayerRecordHeader::read(input);
    const auto chefID = database.value<std::string>("SELECT chef_id FROM players WHERE id = ?", player);
    // A player without a row, or a record that already has the right id, gets the same bytes back,
    // with no re-encoding.
    if (!chefID || header.chefID == *chefID)
        return record;
    header.chefID = *chefID;
    DataBuffer output;
    header.write(output);
    // Reading the header moved the input past it, so this copies everything after the header as it
    // came.
    output.writeBytes(input.unread());
    return std::move(output).takeData();
}

} // namespace

PlayerID createPlayer(Database& database, const content::Restaurant& restaurant, bool house, std::uint32_t now)
{
    const std::string chefID = unusedChefID(database);
    // The player row has to come first: the record needs its id, restaurants refers to it, and
    // storeRecord looks the chef id up in it. ?2 fills both house and visible.
    const PlayerID player =
        database.insert("INSERT INTO players (chef_id, house, visible) VALUES (?1, ?2, ?2)", chefID, house);
    storeRecord(database, player, restaurant.record(player, chefID), now);
    return player;
}

std::uint32_t createSession(Database& database, PlayerID player)
{
    std::uint32_t session = 0;
    // The id is the table's primary key, so a number in use would fail the insert.
    do
        session = randomBetween(1, UINT32_MAX);
    while (database.exists("SELECT 1 FROM sessions WHERE id = ?", session));
    database.run("INSERT INTO sessions (id, player) VALUES (?, ?)", session, player);
    return session;
}

std::optional<PlayerFacts> findPlayer(Database& database, PlayerID player)
{
    return database.first<PlayerFacts>(
        "SELECT visible, house FROM players WHERE id = ?",
        [](Row row, PlayerFacts& facts) { row.read(facts.visible, facts.house); }, player);
}

std::optional<PlayerFacts> findPlayerFor(Database& database, PlayerID viewer, PlayerID player)
{
    auto facts = findPlayer(database, player);
    // The neighbour query runs only for a hidden player who is not the viewer. A hidden stranger
    // gives the same empty result as an unknown id.
    if (facts && !facts->visible && player != viewer && !areNeighbors(database, viewer, player))
        return std::nullopt;
    return facts;
}

PlayerLightInfoMessage cardOf(Database& database, PlayerID player)
{
    const auto fill = [](Row row, PlayerLightInfoMessage& card) {
        row.read(card.playerID, card.name, card.level, card.experience, card.avatarID, card.restaurantName,
                 card.popularity);
    };
    const auto card = database.first<PlayerLightInfoMessage>(
        "SELECT player, name, level, experience, avatar, restaurant_name, popularity FROM restaurants WHERE player = ?",
        fill, player);
    // Without a restaurant row the card is built from the id alone.
    return card.value_or(PlayerLightInfoMessage{player});
}

PlayerRecordHeader headerOf(const Bytes& record)
{
    DataBuffer input(record);
    return PlayerRecordHeader::read(input);
}

std::optional<Bytes> recordOf(Database& database, PlayerID player)
{
    return database.value<Bytes>("SELECT record FROM restaurants WHERE player = ?", player);
}

void storeRecord(Database& database, PlayerID player, const Bytes& record, std::uint32_t now)
{
    const Bytes kept = withOwnChefID(database, player, record);
    // Read from the corrected bytes, so the card columns describe the record that is stored.
    const PlayerRecordHeader header = headerOf(kept);
    // The first save inserts the row and later ones overwrite everything but the key. The numbered
    // parameters let both halves use the same values.
    database.run("INSERT INTO restaurants "
                 "(player, name, level, experience, avatar, restaurant_name, popularity, last_activity, record) "
                 "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9) ON CONFLICT DO UPDATE SET "
                 "(name, level, experience, avatar, restaurant_name, popularity, last_activity, record) "
                 "= (?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
                 player, nameForCard(header.name), header.level, header.experience, header.avatarID,
                 nameForCard(header.restaurantName), header.popularity, now, kept);
}

bool areNeighbors(Database& database, PlayerID one, PlayerID other)
{
    // One direction is enough, because makeNeighbors writes both rows and partNeighbors deletes
    // both.
    return database.exists("SELECT 1 FROM neighbors WHERE player = ? AND neighbor = ?", one, other);
}

std::uint32_t countNeighbors(Database& database, PlayerID player)
{
    return database.value("SELECT count(*) FROM neighbors WHERE player = ?", player).value_or(0);
}

void makeNeighbors(Database& database, PlayerID one, PlayerID other, std::uint32_t now)
{
    // For players 3 and 7 this adds (3, 7) and (7, 3). If they are neighbours already, the old
    // rows stay, with their first `since`.
    database.run("INSERT OR IGNORE INTO neighbors (player, neighbor, since) VALUES (?1, ?2, ?3), (?2, ?1, ?3)", one,
                 other, now);
}

bool partNeighbors(Database& database, PlayerID one, PlayerID other)
{
    return database.run(
               "DELETE FROM neighbors WHERE (player = ?1 AND neighbor = ?2) OR (player = ?2 AND neighbor = ?1)", one,
               other) > 0;
}

// The refusal is kept as the declined invitation, from `other` to `player`.
bool refuses(Database& database, PlayerID player, PlayerID other)
{
    return database.exists("SELECT 1 FROM invitations WHERE recipient = ? AND sender = ? AND state = 'declined'",
                           player, other);
}

} // namespace simmer::server
