/*
 * Defines what the game and its server exchange about a player's news and wall. The notification
 * structs hold an entry id, a timestamp and a sender, and can travel as entries in the list of
 * another message. Wall requests go by owner or by entry, and are answered with a list of
 * WallPosts or a result byte. One fields() per struct serves both reading and writing, so a change
 * there alters both at once. The kID values must stay distinct, because ServerMessage::as() casts
 * on the strength of the id alone.
 */
#pragma once

#include "protocol/messages/NeighborMessages.h"

namespace simmer {

struct GiftNotificationMessage {
    static constexpr std::uint8_t kID = 7;
    std::uint32_t entryID = 0;
    std::uint32_t timestamp = 0;
    /// A catalogue gift, or the dish or object of a custom one.
    std::uint32_t giftID = 0;
    /// 0 for a catalogue gift, else the class of a custom one.
    std::uint8_t type = 0;
    /// Of a custom gift only.
    std::uint32_t amount = 0;
    bool accepted = false;
    PlayerLightInfoMessage sender;

    void fields(auto& io)
    {
        io(entryID, timestamp);
        io.widenedIn(25, giftID);
        // Where a layout lacks these two they keep their initial 0, and a type of 0 means a
        // catalogue gift.
        io.since(25, type, amount);
        // True travels as 2 and false as 1, the reverse of yesNo(). Only 2 reads as true, so a
        // missing byte, which reads as 0, leaves the gift not accepted.
        io(Flag{accepted, 2, 1}, sender);
    }
    std::uint32_t getEntryID() const { return entryID; }
    std::uint32_t getTimestamp() const { return timestamp; }
    std::uint32_t getGiftID() const { return giftID; }
    std::uint8_t getType() const { return type; }
    std::uint32_t getAmount() const { return amount; }
    bool isAccepted() const { return accepted; }
    const PlayerLightInfoMessage& getSender() const { return sender; }
};

/// An invitation to become neighbours.
struct FriendNotificationMessage {
    static constexpr std::uint8_t kID = 8;
    std::uint32_t entryID = 0;
    std::uint32_t timestamp = 0;
    PlayerLightInfoMessage sender;

    void fields(auto& io) { io(entryID, timestamp, sender); }
    std::uint32_t getEntryID() const { return entryID; }
    std::uint32_t getTimestamp() const { return timestamp; }
    const PlayerLightInfoMessage& getSender() const { return sender; }
};

struct TipsNotificationMessage {
    static constexpr std::uint8_t kID = 9;
    std::uint32_t entryID = 0;
    std::uint32_t timestamp = 0;
    PlayerLightInfoMessage sender;

    void fields(auto& io)
    {
        io(entryID, timestamp);
        // The calls run in wire order, so the retired part has its place between the timestamp and
        // the sender and can't be moved past either.
        io.retiredAfter(28, 3);
        io.inCurrentLayout(sender);
    }
    std::uint32_t getEntryID() const { return entryID; }
    std::uint32_t getTimestamp() const { return timestamp; }
    const PlayerLightInfoMessage& getSender() const { return sender; }
};

/// A social-network friend has joined the game.
struct NewFBFriendNotificationMessage {
    static constexpr std::uint8_t kID = 158;
    std::uint32_t entryID = 0;
    std::uint32_t timestamp = 0;
    PlayerLightInfoMessage sender;

    void fields(auto& io) { io(entryID, timestamp, sender); }
    std::uint32_t getEntryID() const { return entryID; }
    const PlayerLightInfoMessage& getSender() const { return sender; }
};

struct GetNewsMessage {
    static constexpr std::uint8_t kID = 30;
};

struct NewsMessage {
    static constexpr std::uint8_t kID = 31;
    // Entries may be of different types, each with its own id, so a caller tells them apart with
    // messageAs(), which gives null for a type that doesn't match.
    std::vector<ServerMessage> news;

    void fields(auto& io) { io(news); }
    const std::vector<ServerMessage>& getNews() const { return news; }
};

/// No message of its own: it has no type byte.
struct WallPost {
    std::uint32_t entryID = 0;
    std::uint32_t timestamp = 0;
    std::string text;
    PlayerLightInfoMessage author;

    void fields(auto& io) { io(entryID, timestamp, text, author); }
    std::uint32_t getEntryID() const { return entryID; }
    std::uint32_t getTimestamp() const { return timestamp; }
    const std::string& getMessage() const { return text; }
    const PlayerLightInfoMessage& getAuthor() const { return author; }
};

struct GetWallMessage {
    static constexpr std::uint8_t kID = 24;
    std::uint32_t ownerID = 0;
    /// From 0.
    std::uint32_t page = 0;

    void fields(auto& io) { io(ownerID, page); }
};

struct WallMessage {
    static constexpr std::uint8_t kID = 25;
    // Sent apart from the list, so it need not equal posts.size(): a request names a single page.
    std::uint32_t total = 0;
    std::vector<WallPost> posts;

    void fields(auto& io) { io(total, posts); }
    std::uint32_t getTotalAmount() const { return total; }
    const std::vector<WallPost>& getPosts() const { return posts; }
};

struct DeleteWallMessage {
    static constexpr std::uint8_t kID = 26;
    std::uint32_t entryID = 0;

    void fields(auto& io) { io(entryID); }
};

using DeleteWallResult = RequestResult;

struct DeleteWallResultMessage {
    static constexpr std::uint8_t kID = 27;
    // Starts as 0, which is neither Done nor Failed. A reply cut short also reads as 0, so compare
    // with Done to detect success, not with Failed to detect failure.
    DeleteWallResult result{};
    std::uint32_t entryID = 0;

    void fields(auto& io) { io(result, entryID); }
    DeleteWallResult getResult() const { return result; }
    std::uint32_t getEntryID() const { return entryID; }
};

// Names the wall's owner but no author, although a WallPost read back has one.
struct PostWallMessage {
    static constexpr std::uint8_t kID = 28;
    std::uint32_t ownerID = 0;
    std::string text;

    void fields(auto& io) { io(ownerID, text); }
};

using PostWallResult = RequestResult;

struct PostWallResultMessage {
    static constexpr std::uint8_t kID = 29;
    PostWallResult result{};
    std::uint32_t entryID = 0;

    void fields(auto& io) { io(result, entryID); }
    PostWallResult getResult() const { return result; }
    std::uint32_t getEntryID() const { return entryID; }
};

} // namespace simmer
