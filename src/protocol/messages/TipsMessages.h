/*
 * Deals with tips and stars: asking what is there, leaving some for another player, and collecting
 * one's own. A request that concerns another player names that player by id, while those about the
 * user's own stars have no fields. Tips are listed as TipsNotificationMessages, and one is picked
 * by its entry id. Replies either carry an amount or list, or report success through
 * RequestResult, where whatever is not Done has failed.
 */
#pragma once

#include "protocol/messages/NewsMessages.h"

namespace simmer {

struct GetTipsMessage {
    static constexpr std::uint8_t kID = 40;
    std::uint32_t playerID = 0;

    void fields(auto& io) { io(playerID); }
};

struct TipsMessage {
    static constexpr std::uint8_t kID = 41;
    std::vector<TipsNotificationMessage> tips;

    void fields(auto& io) { io(tips); }
    const std::vector<TipsNotificationMessage>& getTips() const { return tips; }
};

struct PickTipsMessage {
    static constexpr std::uint8_t kID = 38;
    std::uint32_t entryID = 0;

    void fields(auto& io) { io(entryID); }
};

using PickTipsResult = RequestResult;

struct PickTipsResultMessage {
    // The entry id comes back with the result, which lets the reply be matched to the tip that was
    // asked for.
    static constexpr std::uint8_t kID = 39;
    PickTipsResult result{};
    std::uint32_t entryID = 0;

    void fields(auto& io) { io(result, entryID); }
    PickTipsResult getResult() const { return result; }
};

struct LeftTipsAndStarsMessage {
    static constexpr std::uint8_t kID = 165;
    std::uint32_t playerID = 0;
    std::uint8_t tips = 0;
    std::uint8_t stars = 0;

    // Stars go before tips, against the order of declaration. Both are single bytes, so swapping
    // them would credit one as the other: 3 tips and 5 stars are written as 5, then 3.
    void fields(auto& io) { io(playerID, stars, tips); }
};

struct LeftTipsAndStarsResultMessage {
    static constexpr std::uint8_t kID = 166;
    // Two results, because one half can succeed while the other fails. Check each by itself.
    RequestResult starsResult{};
    RequestResult tipsResult{};

    void fields(auto& io) { io(starsResult, tipsResult); }
    RequestResult getStarsResult() const { return starsResult; }
    RequestResult getTipsResult() const { return tipsResult; }
};

struct GetAvailableStars {
    static constexpr std::uint8_t kID = 123;
    std::uint32_t playerID = 0;

    void fields(auto& io) { io(playerID); }
};

struct AvailableStars {
    static constexpr std::uint8_t kID = 124;
    /// How many may still be given to that player.
    std::uint8_t stars = 0;

    // One byte, so at most 255, while the uncollected total in UserStars has four.
    void fields(auto& io) { io(stars); }
    std::uint8_t getStars() const { return stars; }
};

// Has no player id, unlike GetAvailableStars, which asks about a given player.
struct GetUserStars {
    static constexpr std::uint8_t kID = 137;
};

struct UserStars {
    static constexpr std::uint8_t kID = 138;
    /// Given by others and not collected yet.
    std::uint32_t stars = 0;

    void fields(auto& io) { io(stars); }
    std::uint32_t getStarsAmount() const { return stars; }
};

struct AcceptUserStars {
    static constexpr std::uint8_t kID = 139;
};

struct AcceptUserStarsResult {
    static constexpr std::uint8_t kID = 140;
    // Only the outcome comes back, not how many stars were accepted; that number is in UserStars.
    RequestResult result{};

    void fields(auto& io) { io(result); }
};

// The game sends none of the requests below any more.

struct LeftTipsMessage {
    static constexpr std::uint8_t kID = 96;
    std::uint32_t playerID = 0;
    std::uint8_t x = 0;
    std::uint8_t y = 0;

    void fields(auto& io) { io(playerID, x, y); }
};

using LeftTipsResult = RequestResult;

struct LeftTipsResultMessage {
    static constexpr std::uint8_t kID = 97;
    LeftTipsResult result{};

    void fields(auto& io) { io(result); }
};

// Despite the similar name this is a request, answered by AvailableTipsResultMessage, whereas
// AvailableStars is itself the reply.
struct AvailableTipsMessage {
    static constexpr std::uint8_t kID = 42;
    std::uint32_t playerID = 0;

    void fields(auto& io) { io(playerID); }
};

struct AvailableTipsResultMessage {
    static constexpr std::uint8_t kID = 43;
    std::uint8_t tips = 0;

    void fields(auto& io) { io(tips); }
};

// Stars alone, with one result in reply; LeftTipsAndStarsMessage sends both kinds together and
// gets a result for each.
struct LeftStars {
    static constexpr std::uint8_t kID = 125;
    std::uint32_t playerID = 0;
    std::uint8_t stars = 0;

    void fields(auto& io) { io(playerID, stars); }
};

struct LeftStarsResult {
    static constexpr std::uint8_t kID = 126;
    RequestResult result{};

    void fields(auto& io) { io(result); }
};

} // namespace simmer
