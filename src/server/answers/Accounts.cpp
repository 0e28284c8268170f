/*
 * Ties restaurants to social accounts, which are stored as hashes, and turns those ties into
 * friends and neighbours. The accounts table leads from a hash to its player, while
 * social_invitations keeps the hashes of invited friends for whom no visible player was found.
 * deliverJoinedFriends later matches the two tables on the hash, makes neighbours of those who
 * have joined, and announces them once.
 */
#include "protocol/wire/Digests.h"
#include "server/answers/Answers.h"

#include <set>

namespace simmer::server {
namespace {

constexpr std::size_t kHashLength = 40;
// Each id costs a hash and a query, all within one transaction.
constexpr std::size_t kMostFriendsLookedUp = 5000;
constexpr std::size_t kMostFriendsInvited = 200;
// So that no client grows the tables for ever. A sender's older social invitations give way to new ones; links
// have no order to tell the oldest by, so one past the limit is refused instead.
constexpr std::int64_t kSocialInvitationsKept = 1000;
constexpr std::uint32_t kMostAccountsLinked = 10;

std::optional<PlayerID> ownerOf(const Request& request, const std::string& hash)
{
    return request.database.value("SELECT player FROM accounts WHERE hash = ?", hash);
}

// A hidden owner looks the same as an account that nobody has linked. Linking uses ownerOf
// instead, since there the owner counts whether visible or not.
std::optional<PlayerID> visibleOwnerOf(const Request& request, const std::string& hash)
{
    return request.database.value("SELECT id FROM accounts JOIN players ON id = player WHERE hash = ? AND visible",
                                  hash);
}

FBInviteOutcome registerInvitation(const Request& request, const std::string& hash)
{
    // A friend who plays already gets an ordinary invitation. Not "Invited", which promises gems for their joining.
    if (const auto owner = visibleOwnerOf(request, hash)) {
        // Every other result of `invite` is reported as AlreadyInvited.
        const bool neighbors = invite(request, *owner) == InviteNeighborResultType::AlreadyNeighbors;
        return neighbors ? FBInviteOutcome::AlreadyFriends : FBInviteOutcome::AlreadyInvited;
    }
    // (sender, hash) is unique, so a repeated invitation changes no row and comes out as
    // AlreadyInvited.
    const bool added = request.database.run("INSERT OR IGNORE INTO social_invitations (sender, hash) VALUES (?, ?)",
                                            request.player, hash) > 0;
    return added ? FBInviteOutcome::Invited : FBInviteOutcome::AlreadyInvited;
}

} // namespace

ServerMessage answer(const Request& request, const ConnectFacebookMessage& message)
{
    const std::string& hash = message.hashedID;
    // Only lowercase digits are taken. The database compares text exactly, so the same hash in
    // capitals would count as a second account.
    if (hash.size() != kHashLength || hash.find_first_not_of("0123456789abcdef") != std::string::npos)
        return refusal("That is not the hash of an account");

    // The session moves to the account's restaurant, and the one it had before stays in the
    // database. An account already linked to this same player also ends here, so the limit below
    // does not affect it.
    if (const auto owner = ownerOf(request, hash)) {
        request.database.run("UPDATE sessions SET player = ? WHERE id = ?", *owner, request.session);
        return ConnectFacebookResultMessage{ConnectFacebookResult::BelongsToPlayer};
    }
    if (request.database.value("SELECT count(*) FROM accounts WHERE player = ?", request.player).value_or(0) >=
        kMostAccountsLinked)
        return refusal("That restaurant has as many linked accounts as it may have");
    request.database.run("INSERT INTO accounts (hash, player) VALUES (?, ?)", hash, request.player);
    return ConnectFacebookResultMessage{ConnectFacebookResult::Linked};
}

ServerMessage answer(const Request& request, const FindFriendsMessage& message)
{
    if (message.userIDs.size() > kMostFriendsLookedUp)
        return refusal("Too many friends to look up");

    FindFriendsResultMessage reply;
    // Starting with the requester keeps their own account out of the list. Two accounts of one
    // player give a single card.
    std::set<PlayerID> seen{request.player};
    for (const std::string& userID : message.userIDs) {
        const auto player = visibleOwnerOf(request, hashAccountID(userID));
        if (player && seen.insert(*player).second)
            reply.friends.push_back(cardOf(request.database, *player));
    }
    return reply;
}

ServerMessage answer(const Request& request, const RegisterFBInviteMessage& message)
{
    if (message.userIDs.size() > kMostFriendsInvited)
        return refusal("Too many friends invited at once");

    RegisterFBInviteResultMessage reply;
    for (const std::string& userID : message.userIDs)
        reply.outcomes.emplace_back(userID, registerInvitation(request, hashAccountID(userID)));
    // The offset picks the 1,001st newest invitation, and that one and all older ones go. With ids
    // 1 to 1003 it picks 3, so 1, 2 and 3 are deleted and 1,000 stay. With 1,000 or fewer the
    // subquery is NULL and nothing is deleted.
    request.database.run("DELETE FROM social_invitations WHERE sender = ?1 AND id <= (SELECT id FROM "
                         "social_invitations WHERE sender = ?1 ORDER BY id DESC LIMIT 1 OFFSET ?2)",
                         request.player, kSocialInvitationsKept);
    return reply;
}

// The game lists a friend who joined among the neighbours as soon as it hears of them.
std::vector<NewFBFriendNotificationMessage> deliverJoinedFriends(const Request& request)
{
    Database& database = request.database;
    // The 0 fills the time column that listNotices expects, and is replaced below. The third
    // column becomes the notice's sender, which here is the friend who joined, not the player who
    // invited them.
    auto notices = listNotices<NewFBFriendNotificationMessage>(
        request,
        "SELECT social_invitations.id, 0, player FROM social_invitations JOIN accounts USING (hash) "
        "JOIN players ON players.id = player "
        "WHERE sender = ? AND NOT delivered AND visible AND player != sender LIMIT ?",
        request.player);
    std::vector<NewFBFriendNotificationMessage> announced;
    for (auto& notice : notices) {
        // Marked before the refusals are checked, so that a refused friend does not come up again
        // and take a place in the limited list.
        database.run("UPDATE social_invitations SET delivered = 1 WHERE id = ?", notice.entryID);
        // A refusal between the two since the invitation was sent stands.
        const PlayerID joined = notice.sender.playerID;
        if (refuses(database, joined, request.player) || refuses(database, request.player, joined))
            continue;
        notice.timestamp = request.now;
        makeNeighbors(database, request.player, joined, request.now);
        announced.push_back(std::move(notice));
    }
    return announced;
}

} // namespace simmer::server
