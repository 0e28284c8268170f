#pragma once

#include "protocol/messages/NewsMessages.h"

namespace simmer {

/// How a player record begins, in every layout. The rest of it is the business of the model.
struct PlayerRecordHeader {
    std::uint32_t playerID = 0;
    std::string chefID;
    std::string name;
    std::uint8_t level = 0;
    std::uint32_t experience = 0;
    std::uint8_t avatarID = 0;
    std::string restaurantName;
    std::uint32_t coins = 0;
    std::uint32_t gems = 0;
    std::uint8_t happiness = 0;
    std::uint16_t popularity = 0;
    std::uint32_t extraAppliances = 0;
    std::uint8_t restaurantWidth = 0;
    std::uint8_t restaurantHeight = 0;
    std::uint8_t gridWidth = 0;
    std::uint8_t gridHeight = 0;
    std::uint32_t lastUpdate = 0;
    /// How many bytes of the record follow the header.
    std::uint32_t restLength = 0;

    void fields(auto& io)
    {
        io(playerID, chefID, name, level, experience, avatarID, restaurantName, coins, gems, happiness, popularity,
           extraAppliances, restaurantWidth, restaurantHeight, gridWidth, gridHeight, lastUpdate, restLength);
    }

    static PlayerRecordHeader read(DataBuffer& input);
    void write(DataBuffer& output) const;
};

/// Opens the rest of a record, with a version byte behind it, in every layout but the legacy one.
inline constexpr std::string_view kPlayerRecordTag = "FMT";

struct GetPlayerMessage {
    static constexpr std::uint8_t kID = 4;
    std::uint32_t playerID = 0;

    void fields(auto& io) { io(playerID); }
};

struct PlayerMessage {
    static constexpr std::uint8_t kID = 3;
    Bytes record;

    void fields(auto& io) { io.playerRecord(record); }
    DataBuffer getPlayerData() const { return DataBuffer(record); }
};

struct SetPlayerMessage {
    static constexpr std::uint8_t kID = 5;
    Bytes record;

    void fields(auto& io) { io.playerRecord(record); }
    /// Whether the record is of version 0.
    bool isLegacy() const;
};

/// Two SetPlayerMessages: the legacy layout, then the current one.
struct ConsolidatedSaveMessage : MessageBundle {
    static constexpr std::uint8_t kID = 141;
};

/// Carries an UpdatesMessage.
struct ConsolidatedSaveResult : MessageBundle {
    static constexpr std::uint8_t kID = 142;

    const std::vector<ServerMessage>& getResult() const { return messages; }
};

struct UpdatesMessage {
    static constexpr std::uint8_t kID = 6;
    std::uint32_t friendsAmount = 0;
    std::uint32_t postsAmount = 0;
    std::vector<GiftNotificationMessage> gifts;
    std::vector<FriendNotificationMessage> friends;
    std::vector<TipsNotificationMessage> tips;
    std::vector<NewFBFriendNotificationMessage> fbFriends;

    void fields(auto& io)
    {
        io(friendsAmount, postsAmount);
        io.mixedList(gifts, friends, tips, fbFriends);
    }
    std::uint32_t getFriendsAmount() const { return friendsAmount; }
    std::uint32_t getPostsAmount() const { return postsAmount; }
    const std::vector<GiftNotificationMessage>& getGifts() const { return gifts; }
    const std::vector<FriendNotificationMessage>& getFriends() const { return friends; }
    const std::vector<TipsNotificationMessage>& getTips() const { return tips; }
    const std::vector<NewFBFriendNotificationMessage>& getFBFriends() const { return fbFriends; }
};

struct GetConsolidatedPlayerData {
    static constexpr std::uint8_t kID = 145;
};

/// A PlayerMessage, then any of the progress messages. Also the body of the profile file.
struct ConsolidatedPlayerData : MessageBundle {
    static constexpr std::uint8_t kID = 146;
};

struct GetAdditionalDataMessage {
    static constexpr std::uint8_t kID = 98;
    std::uint32_t playerID = 0;

    void fields(auto& io) { io(playerID); }
};

struct AdditionalDataMessage {
    static constexpr std::uint8_t kID = 99;
    std::uint8_t availableTips = 0;
    bool canSendGift = false;
    std::vector<TipsNotificationMessage> tips;

    void fields(auto& io) { io(availableTips, yesNo(canSendGift), tips); }
    bool isCanSendGift() const { return canSendGift; }
    const std::vector<TipsNotificationMessage>& getTips() const { return tips; }
};

struct GetPhotoMessage {
    static constexpr std::uint8_t kID = 16;
    std::string userID;

    void fields(auto& io) { io(userID); }
};

struct PhotoMessage {
    static constexpr std::uint8_t kID = 17;
    std::string photoURL;

    void fields(auto& io) { io(photoURL); }
    const std::string& getPhotoURL() const { return photoURL; }
};

} // namespace simmer
