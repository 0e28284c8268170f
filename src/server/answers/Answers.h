/*
 * Declares the `answer` overloads, one for each message type served, and what they share: the
 * request, small helpers for replies, and a reader for lists of notices. The message's type picks
 * the overload, and Answered tells at compile time whether there is one. The other functions
 * declared here let one group of answers, or the code that calls them, use the work of another.
 */
#pragma once

#include "base/TimeUnits.h"
#include "protocol/messages/MessageTypes.h"
#include "server/Catalogue.h"
#include "server/Players.h"

namespace simmer::server {

/// No list of notices is longer. The rest follow as these are dealt with.
inline constexpr int kLongestList = 100;

/// One request inside its transaction.
struct Request {
    // Whole days since 1970, so the day changes at midnight UTC: a time of 1,000,000 falls on day
    // 11. Daily limits compare this number, so something done just before midnight can be done
    // again just after.
    std::uint32_t today() const { return now / kSecondsPerDay; }

    // A reference, so an answer can write to the database through a const Request. It must outlive
    // the request.
    Database& database;
    const Catalogue& catalogue;
    // Unix seconds by the server's clock. Held as one value, so rows written by a request agree on
    // the time and today() cannot change halfway.
    std::uint32_t now = 0;
    std::uint32_t clientTime = 0;
    // Key of the row in sessions. Linking an account can point that row at another player, while
    // `player` below keeps the one the request came in with.
    std::uint32_t session = 0;
    /// Whose session it is.
    PlayerID player = 0;
};

/// The answer to a request that the game would never send. Any error also undoes the transaction.
inline ServerMessage refusal(std::string why)
{
    return ErrorMessage{ErrorInvalidReply, std::move(why)};
}

inline RequestResult resultOf(bool done)
{
    // Failed is an ordinary reply, not an ErrorMessage, so it is not one of the errors that undo
    // the transaction.
    return done ? RequestResult::Done : RequestResult::Failed;
}

// To serve another request, add its overload here.

// Sessions.cpp
ServerMessage answer(const Request&, const SyncTimeMessage&);
ServerMessage answer(const Request&, const CreateSessionMessage&);
ServerMessage answer(const Request&, const GetSupportedClient&);
ServerMessage answer(const Request&, const GetConsolidatedPlayerData&);
ServerMessage answer(const Request&, const SetPlayerViewable&);
ServerMessage answer(const Request&, const ConsolidatedSaveMessage&);
ServerMessage answer(const Request&, const GetNewsMessage&);
ServerMessage answer(const Request&, const GetAdsSettings&);
ServerMessage answer(const Request&, const ConsolidatedAnalyticsMessage&);

// Tables.cpp
ServerMessage answer(const Request&, const GetObjectsMessage&);
ServerMessage answer(const Request&, const GetDishesMessage&);
ServerMessage answer(const Request&, const GetGoalsMessage&);
ServerMessage answer(const Request&, const GetCollectiblesMessage&);
ServerMessage answer(const Request&, const GetAchievementsMessage&);
ServerMessage answer(const Request&, const GetGiftsMessage&);
ServerMessage answer(const Request&, const GetDailyBonuses&);
ServerMessage answer(const Request&, const GetExpandPrices&);
ServerMessage answer(const Request&, const GetGameBalance&);
ServerMessage answer(const Request&, const GetLevelExperienceMessage&);
ServerMessage answer(const Request&, const GetDailyDish&);

// Neighbors.cpp
ServerMessage answer(const Request&, const GetCommunityMessage&);
ServerMessage answer(const Request&, const GetNeighborsMessage&);
ServerMessage answer(const Request&, const GetFriendsAmount&);
ServerMessage answer(const Request&, const GetPlayerFriendStatus&);
ServerMessage answer(const Request&, const RemoveNeighborMessage&);
ServerMessage answer(const Request&, const InviteNeighborMessage&);
ServerMessage answer(const Request&, const ProcessInviteMessage&);
// Also used by Accounts.cpp for a social friend who already plays.
InviteNeighborResultType invite(const Request&, PlayerID invited);
std::vector<FriendNotificationMessage> openInvitations(const Request&);
std::vector<FriendNotificationMessage> deliverInvitations(const Request&);

// Accounts.cpp
ServerMessage answer(const Request&, const ConnectFacebookMessage&);
ServerMessage answer(const Request&, const FindFriendsMessage&);
ServerMessage answer(const Request&, const RegisterFBInviteMessage&);
// Not a plain lookup: it marks the invitations as delivered and makes the players neighbours, so a
// second call does not return the same friends.
std::vector<NewFBFriendNotificationMessage> deliverJoinedFriends(const Request&);

// Visits.cpp
ServerMessage answer(const Request&, const GetPlayerMessage&);
ServerMessage answer(const Request&, const GetAdditionalDataMessage&);
ServerMessage answer(const Request&, const GetAvailableStars&);
ServerMessage answer(const Request&, const LeftTipsAndStarsMessage&);
ServerMessage answer(const Request&, const GetTipsMessage&);
ServerMessage answer(const Request&, const PickTipsMessage&);
ServerMessage answer(const Request&, const GetUserStars&);
ServerMessage answer(const Request&, const AcceptUserStars&);
std::vector<TipsNotificationMessage> waitingTips(const Request&, PlayerID owner);
std::vector<TipsNotificationMessage> deliverTips(const Request&);

// Walls.cpp
ServerMessage answer(const Request&, const GetWallMessage&);
ServerMessage answer(const Request&, const PostWallMessage&);
ServerMessage answer(const Request&, const DeleteWallMessage&);
std::uint32_t countPosts(const Request&, PlayerID owner);

// Gifts.cpp
ServerMessage answer(const Request&, const CheckCanSendGiftMessage&);
ServerMessage answer(const Request&, const SendGiftMessage&);
ServerMessage answer(const Request&, const GetUserGiftsMessage&);
ServerMessage answer(const Request&, const UseGiftMessage&);
ServerMessage answer(const Request&, const DeclineGiftMessage&);
ServerMessage answer(const Request&, const AddCustomGiftMessage&);
ServerMessage answer(const Request&, const GetCustomGiftsMessage&);
bool canSendGift(const Request&, PlayerID recipient);
std::vector<GiftNotificationMessage> waitingGifts(const Request&);
// Marks the gifts it returns, while waitingGifts changes nothing and goes on listing them until
// they are used or declined.
std::vector<GiftNotificationMessage> deliverGifts(const Request&);

// A message without an overload makes this false instead of stopping the build, so calling code
// can branch on it.
template <class T>
concept Answered = requires(const Request& request, const T& message)
{
    answer(request, message);
};

/// Notices from a query that begins with the columns entry id, time and sender. `readRest` gets any further ones.
template <class Notice>
std::vector<Notice> listNotices(const Request& request, Sql sql, PlayerID recipient,
                                void (*readRest)(Row, Notice&) = nullptr)
{
    const auto fill = [&](Row row, Notice& notice) {
        PlayerID sender = 0;
        // Takes the first three columns. `readRest` carries on from the fourth, and as a plain
        // function pointer it accepts only a lambda without captures.
        row.read(notice.entryID, notice.timestamp, sender);
        // One more query for each row.
        notice.sender = cardOf(request.database, sender);
        if (readRest)
            readRest(row, notice);
    };
    // Binds two values in this order, so the query needs a placeholder for the player and then one
    // for its LIMIT.
    return request.database.list<Notice>(sql, fill, recipient, kLongestList);
}

} // namespace simmer::server
