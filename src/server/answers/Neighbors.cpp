/*
 * Answers requests about neighbours: suggesting players, listing and counting neighbours,
 * inviting, accepting, declining and removing. An invitation is a row in the invitations table,
 * unique for its recipient and sender, whose state can go from 'new' to 'delivered', 'accepted' or
 * 'declined'. Sending goes through invite, answering through resolve, and both declining and
 * removing end in refuse, which leaves a 'declined' row behind. Delivery to the recipient happens
 * apart from these requests, in deliverInvitations, which already joins the two players.
 */
#include "server/answers/Answers.h"

namespace simmer::server {
namespace {

// Its 64 bits carry over to the page multiplication for OFFSET. Pages count from 0, so page 3
// skips 30 rows.
constexpr std::int64_t kNeighborsPerPage = 10;
constexpr int kCommunitySize = 30;

/// 0 when the invitation names nobody whom the sender may know of.
PlayerID invitedPlayer(const Request& request, const InviteNeighborMessage& message)
{
    // An id given directly is passed on unchecked, because invite looks it up again itself.
    if (message.kind != InviteNeighborType::ByChefID)
        return message.playerID;
    // Only the typed side is put in capitals, so "ab12" finds a stored "AB12". The check that
    // follows matters because the reply carries the id: without it, a chef ID would reveal the id
    // of a hidden player.
    const auto found = request.database.value("SELECT id FROM players WHERE chef_id = upper(?)", message.chefID);
    return found && findPlayerFor(request.database, request.player, *found) ? *found : 0;
}

// Declining or removing someone keeps them away: their invitations are refused until this player invites them or
// accepts the refused invitation after all.
void refuse(const Request& request, PlayerID other)
{
    Database& database = request.database;
    partNeighbors(database, request.player, other);
    // The player's own invitation to them would bring them together again.
    database.run("DELETE FROM invitations WHERE recipient = ? AND sender = ?", other, request.player);
    // The row is written as if the other player had sent it, with this player as recipient, even
    // when no invitation from them exists, as after a removal. An existing row keeps its id and
    // time and changes only its state.
    database.run("INSERT INTO invitations (sender, recipient, time, state) VALUES (?1, ?2, ?3, 'declined') "
                 "ON CONFLICT (recipient, sender) DO UPDATE SET state = 'declined'",
                 other, request.player, request.now);
}

// Returns false, with nothing written, for an entry that is no invitation to this player and for a
// resolution that is neither Accept nor Decline.
bool resolve(const Request& request, const ProcessInviteMessage& message)
{
    struct Invitation {
        PlayerID sender = 0;
        std::string state;
    };
    Database& database = request.database;
    // Asking for the recipient as well as the id keeps a player from answering an invitation
    // addressed to someone else.
    const auto invitation = database.first<Invitation>(
        "SELECT sender, state FROM invitations WHERE id = ? AND recipient = ?",
        [](Row row, Invitation& found) { row.read(found.sender, found.state); }, message.entryID, request.player);

    const bool accept = message.resolution == InviteResolution::Accept;
    if (!invitation || (!accept && message.resolution != InviteResolution::Decline))
        return false;
    // Declining it again changes nothing; accepting it after all takes the refusal back, as inviting its sender would.
    if (invitation->state == "declined" && !accept)
        return true;

    if (accept) {
        // A delivered invitation has been through makeNeighbors once already, so that call must
        // tolerate a pair who are neighbours.
        makeNeighbors(database, request.player, invitation->sender, request.now);
        database.run("UPDATE invitations SET state = 'accepted' WHERE id = ?", message.entryID);
    } else {
        refuse(request, invitation->sender);
    }
    return true;
}

} // namespace

ServerMessage answer(const Request& request, const GetCommunityMessage&)
{
    // The card first serves as scratch space for the id, then is replaced as a whole by what
    // cardOf builds.
    const auto fill = [&](Row row, PlayerLightInfoMessage& card) {
        row.read(card.playerID);
        card = cardOf(request.database, card.playerID);
    };
    return CommunityMessage{request.database.list<PlayerLightInfoMessage>(
        "SELECT id FROM players JOIN restaurants ON player = id WHERE visible AND id != ? "
        "ORDER BY last_activity DESC, id LIMIT ?",
        fill, request.player, kCommunitySize)};
}

ServerMessage answer(const Request& request, const GetNeighborsMessage& message)
{
    const auto fill = [&](Row row, FriendMessage& entry) {
        PlayerID neighbor = 0;
        row.read(neighbor, entry.friendsSince, entry.lastActivity);
        entry.player = cardOf(request.database, neighbor);
        entry.canReceiveGifts = canSendGift(request, neighbor);
    };
    // Sorting by neighbor after since gives those who joined in the same second a fixed order, so
    // that no one is repeated or skipped between two pages of an unchanged list.
    return NeighborsMessage{
        countNeighbors(request.database, request.player),
        request.database.list<FriendMessage>(
            "SELECT neighbor, since, last_activity FROM neighbors JOIN restaurants ON restaurants.player = neighbor "
            "WHERE neighbors.player = ? ORDER BY since, neighbor LIMIT ? OFFSET ?",
            fill, request.player, kNeighborsPerPage, message.page * kNeighborsPerPage)};
}

ServerMessage answer(const Request& request, const GetFriendsAmount&)
{
    return FriendsAmountMessage{countNeighbors(request.database, request.player)};
}

// A pending invitation is not told apart here: its two players are still strangers.
ServerMessage answer(const Request& request, const GetPlayerFriendStatus& message)
{
    const bool neighbor = areNeighbors(request.database, request.player, message.playerID);
    return GetPlayerFriendStatusResult{neighbor ? FriendStatus::Neighbor : FriendStatus::Stranger};
}

ServerMessage answer(const Request& request, const RemoveNeighborMessage& message)
{
    // Asked before refuse parts the two, since the reply needs the earlier state. For someone who
    // is no neighbour nothing is written, so a removal cannot leave a refusal against a stranger.
    const bool parted = areNeighbors(request.database, request.player, message.playerID);
    if (parted)
        refuse(request, message.playerID);
    return RemoveNeighborResultMessage{resultOf(parted), message.playerID};
}

ServerMessage answer(const Request& request, const InviteNeighborMessage& message)
{
    const PlayerID invited = invitedPlayer(request, message);
    return InviteNeighborResultMessage{invite(request, invited), invited};
}

ServerMessage answer(const Request& request, const ProcessInviteMessage& message)
{
    return ProcessInviteResultMessage{resultOf(resolve(request, message)), message.entryID};
}

// The order of the checks matters: this player's own refusal is taken back only once the other is
// known to exist and not to be a neighbour, and it stays taken back even if the result is Blocked
// or AlreadyPending.
InviteNeighborResultType invite(const Request& request, PlayerID invited)
{
    Database& database = request.database;
    const auto facts = findPlayerFor(database, request.player, invited);
    if (!facts || invited == request.player)
        return InviteNeighborResultType::NoSuchPlayer;
    if (areNeighbors(database, request.player, invited))
        return InviteNeighborResultType::AlreadyNeighbors;
    // Inviting someone takes back an earlier refusal of them, whatever they think of this player.
    database.run("DELETE FROM invitations WHERE recipient = ? AND sender = ? AND state = 'declined'", request.player,
                 invited);
    // Must come before the insert below, whose OR REPLACE would overwrite a 'declined' row of the
    // same pair.
    if (refuses(database, invited, request.player))
        return InviteNeighborResultType::Blocked;
    // Only 'new' counts as pending. A row in another state is replaced by the insert, which names
    // no state and so leaves the column at its default.
    if (database.exists("SELECT 1 FROM invitations WHERE recipient = ? AND sender = ? AND state = 'new'", invited,
                        request.player))
        return InviteNeighborResultType::AlreadyPending;

    // A house becomes a neighbour at once and gets no invitation row, yet the result is Invited as
    // for anyone else.
    if (facts->house)
        makeNeighbors(database, request.player, invited, request.now);
    else
        database.run("INSERT OR REPLACE INTO invitations (sender, recipient, time) VALUES (?, ?, ?)", request.player,
                     invited, request.now);
    return InviteNeighborResultType::Invited;
}

// Reads without changing a state, so the same invitations can be listed again. Newest come first,
// so the limit cuts off the oldest.
std::vector<FriendNotificationMessage> openInvitations(const Request& request)
{
    return listNotices<FriendNotificationMessage>(
        request,
        "SELECT id, time, sender FROM invitations WHERE recipient = ? AND state IN ('new', 'delivered') "
        "ORDER BY id DESC LIMIT ?",
        request.player);
}

// The popup's Accept sends nothing, so the delivery itself makes neighbours and a decline undoes it. A hidden player
// takes no invitations: those that came while they could be found wait until they can be again.
std::vector<FriendNotificationMessage> deliverInvitations(const Request& request)
{
    if (const auto facts = findPlayer(request.database, request.player); !facts || !facts->visible)
        return {};
    // Oldest first, so those beyond the limit stay 'new' and get their turn in a later delivery.
    const auto notices = listNotices<FriendNotificationMessage>(
        request, "SELECT id, time, sender FROM invitations WHERE recipient = ? AND state = 'new' ORDER BY id LIMIT ?",
        request.player);
    for (const auto& notice : notices) {
        // Takes the invitation out of the next delivery, while openInvitations goes on listing it
        // until it is answered.
        request.database.run("UPDATE invitations SET state = 'delivered' WHERE id = ?", notice.entryID);
        makeNeighbors(request.database, request.player, notice.sender.playerID, request.now);
    }
    return notices;
}

} // namespace simmer::server
