/*
 * Carries gift traffic between client and server: sending, using, declining and listing gifts,
 * asking beforehand whether one may be sent, and adding custom ones. The structs hold plain data;
 * a templated fields() names the members in wire order and is run by both MessageWriter and
 * MessageReader, so one edit changes both directions. Structs without fields() travel as their
 * type byte only.
 */
#pragma once

#include "protocol/messages/NewsMessages.h"

namespace simmer {

struct SendGiftMessage {
    static constexpr std::uint8_t kID = 32;
    std::uint32_t recipientID = 0;
    std::uint32_t giftID = 0;
    bool custom = false;

    void fields(auto& io)
    {
        io(recipientID);
        // Takes 2 bytes from a stream of version 24 and 4 from version 25 on, which makes the body
        // 7 or 9 bytes long. The writer puts out 4 in any case.
        io.widenedIn(25, giftID);
        io(custom);
    }
};

/// Any other value is a failure too.
enum class SendGiftResult : std::uint8_t { Sent = 1, Failed = 2, AlreadySentToday = 3 };

struct SendGiftResultMessage {
    static constexpr std::uint8_t kID = 33;
    // Starts as 0, which is none of the listed values, so an unfilled answer counts as a failure.
    SendGiftResult result{};

    void fields(auto& io) { io(result); }
    SendGiftResult getResult() const { return result; }
};

struct UseGiftMessage {
    static constexpr std::uint8_t kID = 34;
    std::uint32_t entryID = 0;

    void fields(auto& io) { io(entryID); }
};

using UseGiftResult = RequestResult;

struct UseGiftResultMessage {
    static constexpr std::uint8_t kID = 35;
    UseGiftResult result{};
    std::uint32_t entryID = 0;

    void fields(auto& io) { io(result, entryID); }
    UseGiftResult getResult() const { return result; }
    std::uint32_t getEntryID() const { return entryID; }
};

struct DeclineGiftMessage {
    static constexpr std::uint8_t kID = 94;
    std::uint32_t entryID = 0;

    void fields(auto& io) { io(entryID); }
};

using DeclineGiftResult = RequestResult;

struct DeclineGiftResultMessage {
    static constexpr std::uint8_t kID = 95;
    DeclineGiftResult result{};
    std::uint32_t entryID = 0;

    void fields(auto& io) { io(result, entryID); }
    DeclineGiftResult getResult() const { return result; }
    std::uint32_t getEntryID() const { return entryID; }
};

/// Whatever is not Yes means that one was sent today.
enum class CanSendGiftResult : std::uint8_t { Yes = 1, AlreadySentToday = 2 };

struct CheckCanSendGiftMessage {
    static constexpr std::uint8_t kID = 103;
    std::uint32_t playerID = 0;

    void fields(auto& io) { io(playerID); }
};

struct CanSendGiftMessage {
    static constexpr std::uint8_t kID = 104;
    CanSendGiftResult result{};

    void fields(auto& io) { io(result); }
    CanSendGiftResult getResult() const { return result; }
};

struct CheckCanSendGiftsMessage {
    static constexpr std::uint8_t kID = 105;
    std::vector<std::uint32_t> playerIDs;

    void fields(auto& io) { io(playerIDs); }
};

struct CanSendGiftsMessage {
    static constexpr std::uint8_t kID = 106;
    // Holds no player IDs, so within the message a result is told apart by its position alone. The
    // reader keeps unlisted values as they come, which leaves the positions intact. Three results
    // take 4 + 3 = 7 bytes.
    std::vector<CanSendGiftResult> results;

    void fields(auto& io) { io(results); }
};

struct GetUserGiftsMessage {
    static constexpr std::uint8_t kID = 107;
};

struct UserGiftsMessage {
    static constexpr std::uint8_t kID = 108;
    std::vector<GiftNotificationMessage> gifts;

    // Each gift has its own type byte. An entry of another type is left out, so the list may end
    // up shorter than its count.
    void fields(auto& io) { io(gifts); }
    const std::vector<GiftNotificationMessage>& getGifts() const { return gifts; }
};

enum class CustomGiftType : std::uint8_t { Plates = 1 };

struct AddCustomGiftMessage {
    static constexpr std::uint8_t kID = 159;
    CustomGiftType kind{};
    std::uint32_t itemID = 0;
    std::uint32_t amount = 0;

    // Listed among the server-only types, so readAny() on the client side yields nothing for it.
    void fields(auto& io) { io(kind, itemID, amount); }
};

/// Whatever is not NotMade counts as made.
enum class AddCustomGiftResult : std::uint8_t { Made = 1, NotMade = 2 };

struct AddCustomGiftResultMessage {
    static constexpr std::uint8_t kID = 160;
    AddCustomGiftResult result{};

    void fields(auto& io) { io(result); }
    AddCustomGiftResult getResult() const { return result; }
};

/// Answered with a GiftsMessage.
struct GetCustomGiftsMessage {
    static constexpr std::uint8_t kID = 161;
};

} // namespace simmer
