/*
 * Moves neighbour data: lists of players and neighbours, friend status, invitations and their
 * resolution, removals, and lookups by social-network user. PlayerLightInfoMessage is the shared
 * building block, listed directly for the community and for found friends, and nested in
 * FriendMessage for neighbours. Where a struct has fields(), it fixes the wire order for both
 * directions. Cards and neighbours have their own type byte, and the reader drops a list entry
 * whose byte does not match, so a list can end up shorter than the count sent.
 */
#pragma once

#include "protocol/messages/ServerMessage.h"

#include <utility>

namespace simmer {

/// A player's card. An entry that should carry one and does not is dropped by the reader.
struct PlayerLightInfoMessage {
    static constexpr std::uint8_t kID = 131;
    std::uint32_t playerID = 0;
    std::string name;
    std::uint8_t level = 0;
    std::uint32_t experience = 0;
    std::uint8_t avatarID = 0;
    std::string restaurantName;
    std::uint16_t popularity = 0;
    /// For the game's own use, never packed.
    bool canReceiveGifts = false;

    // Apart from the characters of the two texts this is 4 + 2 + 1 + 4 + 1 + 2 + 2 = 16 bytes,
    // each text adding a 2-byte length. As canReceiveGifts is left out, it is false in a freshly
    // read card until setCanReceiveGifts() changes it.
    void fields(auto& io) { io(playerID, name, level, experience, avatarID, restaurantName, popularity); }
    std::uint32_t getPlayerID() const { return playerID; }
    std::uint8_t getLevel() const { return level; }
    std::uint8_t getAvatarID() const { return avatarID; }
    const std::string& getRestaurantName() const { return restaurantName; }
    std::uint16_t getPopularity() const { return popularity; }
    bool getCanReceiveGifts() const { return canReceiveGifts; }
    void setCanReceiveGifts(bool value) { canReceiveGifts = value; }
};

/// One neighbour.
struct FriendMessage {
    static constexpr std::uint8_t kID = 150;
    PlayerLightInfoMessage player;
    std::uint32_t friendsSince = 0;
    std::uint32_t lastActivity = 0;
    // Separate from the field of the same name inside player: reading fills this one and leaves
    // the card's at false.
    bool canReceiveGifts = false;

    // The order differs from that of the members, with the flag directly after the card. If
    // another type stands where the card should be, the reader notes a lacking part and gives up
    // the whole entry.
    void fields(auto& io) { io(player, yesNo(canReceiveGifts), friendsSince, lastActivity); }
    const PlayerLightInfoMessage& getPlayer() const { return player; }
    std::uint32_t getFriendsSince() const { return friendsSince; }
    std::uint32_t getLastActivity() const { return lastActivity; }
    bool isCanReceiveGifts() const { return canReceiveGifts; }
    // Gives write access to the card, which setCanReceiveGifts() needs.
    PlayerLightInfoMessage& getPlayer() { return player; }
};

struct GetCommunityMessage {
    static constexpr std::uint8_t kID = 10;
};

struct CommunityMessage {
    static constexpr std::uint8_t kID = 11;
    std::vector<PlayerLightInfoMessage> players;

    void fields(auto& io) { io(players); }
    const std::vector<PlayerLightInfoMessage>& getPlayers() const { return players; }
};

struct GetNeighborsMessage {
    static constexpr std::uint8_t kID = 12;
    /// From 0.
    std::uint32_t page = 0;

    void fields(auto& io) { io(page); }
};

struct NeighborsMessage {
    static constexpr std::uint8_t kID = 13;
    // Sent as its own number and not worked out from players, so it need not equal the size of
    // that list.
    std::uint32_t total = 0;
    std::vector<FriendMessage> players;

    void fields(auto& io) { io(total, players); }
    std::uint32_t getTotalAmount() const { return total; }
    const std::vector<FriendMessage>& getPlayers() const { return players; }
};

struct GetFriendsAmount {
    static constexpr std::uint8_t kID = 132;
};

struct FriendsAmountMessage {
    static constexpr std::uint8_t kID = 133;
    std::uint32_t amount = 0;

    void fields(auto& io) { io(amount); }
    std::uint32_t getFriendAmount() const { return amount; }
};

struct GetPlayerFriendStatus {
    static constexpr std::uint8_t kID = 127;
    std::uint32_t playerID = 0;

    void fields(auto& io) { io(playerID); }
};

enum class FriendStatus : std::uint8_t { Neighbor = 1, Stranger = 2 };

struct GetPlayerFriendStatusResult {
    static constexpr std::uint8_t kID = 128;
    // Starts as 0, which is neither listed status.
    FriendStatus result{};

    void fields(auto& io) { io(result); }
    FriendStatus getResult() const { return result; }
};

enum class InviteNeighborType : std::uint8_t { ByPlayerID = 1, ByChefID = 2 };

struct InviteNeighborMessage {
    static constexpr std::uint8_t kID = 14;
    InviteNeighborType kind{};
    std::string chefID;
    std::uint32_t playerID = 0;

    void fields(auto& io)
    {
        // The kind goes first because it decides what follows: ByPlayerID brings 4 bytes, ByChefID
        // a text, and any other value nothing. The chef ID "AB12" gives a body of 1 + 2 + 4 = 7
        // bytes. The ID that was not chosen keeps its default after reading.
        io(kind);
        if (kind == InviteNeighborType::ByPlayerID)
            io(playerID);
        else if (kind == InviteNeighborType::ByChefID)
            io(chefID);
    }
};

/// Any other value is a failure too.
enum class InviteNeighborResultType : std::uint8_t {
    // Being the zero value, this is also what a value-initialised result starts with.
    Failed = 0,
    Invited = 1,
    NoSuchPlayer = 2,
    AlreadyNeighbors = 3,
    AlreadyPending = 4,
    Blocked = 5,
};

struct InviteNeighborResultMessage {
    static constexpr std::uint8_t kID = 15;
    InviteNeighborResultType result{};
    std::uint32_t playerID = 0;

    void fields(auto& io) { io(result, playerID); }
    InviteNeighborResultType getResult() const { return result; }
    std::uint32_t getUserID() const { return playerID; }
};

enum class InviteResolution : std::uint8_t { Accept = 1, Decline = 2 };

struct ProcessInviteMessage {
    static constexpr std::uint8_t kID = 36;
    std::uint32_t entryID = 0;
    // Has to be set before sending, since its initial 0 is neither Accept nor Decline.
    InviteResolution resolution{};

    void fields(auto& io) { io(entryID, resolution); }
};

using ProcessInviteResult = RequestResult;

struct ProcessInviteResultMessage {
    static constexpr std::uint8_t kID = 37;
    ProcessInviteResult result{};
    std::uint32_t entryID = 0;

    void fields(auto& io) { io(result, entryID); }
    ProcessInviteResult getResult() const { return result; }
    std::uint32_t getEntryID() const { return entryID; }
};

struct RemoveNeighborMessage {
    static constexpr std::uint8_t kID = 88;
    std::uint32_t playerID = 0;

    void fields(auto& io) { io(playerID); }
};

using RemoveNeighborResult = RequestResult;

struct RemoveNeighborResultMessage {
    static constexpr std::uint8_t kID = 89;
    RemoveNeighborResult result{};
    std::uint32_t playerID = 0;

    void fields(auto& io) { io(result, playerID); }
    RemoveNeighborResult getResult() const { return result; }
    std::uint32_t getPlayerID() const { return playerID; }
};

/// Asks which of these social-network users play.
struct FindFriendsMessage {
    static constexpr std::uint8_t kID = 90;
    std::vector<std::string> userIDs;

    void fields(auto& io) { io(userIDs); }
};

struct FindFriendsResultMessage {
    static constexpr std::uint8_t kID = 91;
    // The cards have player IDs but not the user IDs that were asked about, so the message itself
    // does not tell which card belongs to which user.
    std::vector<PlayerLightInfoMessage> friends;

    void fields(auto& io) { io(friends); }
    const std::vector<PlayerLightInfoMessage>& getFriends() const { return friends; }
};

/// Names the friends just invited through the social network.
struct RegisterFBInviteMessage {
    static constexpr std::uint8_t kID = 156;
    std::vector<std::string> userIDs;

    // An empty list still takes four bytes, for a count of 0.
    void fields(auto& io) { io(userIDs); }
};

enum class FBInviteOutcome : std::uint8_t { Invited = 1, AlreadyInvited = 2, AlreadyFriends = 3 };

struct RegisterFBInviteResultMessage {
    static constexpr std::uint8_t kID = 157;
    // Pairs go without a type byte of their own: the ID "42" with its outcome takes 2 + 2 + 1 = 5
    // bytes. Unlike a map, the vector keeps the order sent and any duplicates.
    std::vector<std::pair<std::string, FBInviteOutcome>> outcomes;

    void fields(auto& io) { io(outcomes); }
    const std::vector<std::pair<std::string, FBInviteOutcome>>& getResult() const { return outcomes; }
};

} // namespace simmer
