/*
 * Carries gifts between neighbours, from making or choosing one to its use or refusal. Sending
 * copies the contents into a row of gifts, which starts as 'new', becomes 'delivered' when
 * announced, and ends as 'used' or 'declined'. made_gifts holds what players have made and not yet
 * sent, and allowances holds the day of the last gift from one player to another, which limits
 * them to one a day.
 */
#include "server/answers/Answers.h"

namespace simmer::server {
namespace {

constexpr std::uint32_t kMostPlates = 1'000'000;

/// A gift as its notice describes it: a catalogue gift's id and two zeros, or what a player made.
struct Contents {
    // For a made gift this is the item inside it, since its made_gifts row is deleted on sending.
    std::uint32_t id = 0;
    std::uint8_t kind = 0;
    std::uint32_t amount = 0;
};

bool sentGiftToday(const Request& request, PlayerID recipient)
{
    // The limit runs one way: a gift from A to B leaves B free to send one to A. A row whose
    // gift_day is NULL does not match, so it counts as nothing sent.
    return request.database.exists("SELECT 1 FROM allowances WHERE sender = ? AND recipient = ? AND gift_day = ?",
                                   request.player, recipient, request.today());
}

/// Uses a made gift up. Nothing when the gift is not the player's to send.
std::optional<Contents> takeGift(const Request& request, const SendGiftMessage& message)
{
    // Deleting and reading in one statement means a made gift can be sent once. Another player's
    // gift matches no row and gives nothing.
    if (message.custom)
        return request.database.first<Contents>(
            "DELETE FROM made_gifts WHERE id = ? AND owner = ? RETURNING item, kind, amount",
            [](Row row, Contents& made) { row.read(made.id, made.kind, made.amount); }, message.giftID, request.player);

    const GiftMessage* gift = findRow(request.catalogue.content().gifts, message.giftID);
    // Catalogue gifts are not used up, and a hidden one is treated as if it did not exist.
    return gift && !gift->hidden ? std::optional(Contents{message.giftID}) : std::nullopt;
}

SendGiftResult sendGift(const Request& request, const SendGiftMessage& message)
{
    Database& database = request.database;
    const PlayerID recipient = message.recipientID;
    if (!findPlayerFor(database, request.player, recipient))
        return SendGiftResult::Failed;
    // Checked before takeGift, which deletes a made gift, so a second attempt on the same day does
    // not cost the sender theirs. The neighbour test below comes first for the same reason.
    if (sentGiftToday(request, recipient))
        return SendGiftResult::AlreadySentToday;
    const auto gift = areNeighbors(database, request.player, recipient) ? takeGift(request, message) : std::nullopt;
    if (!gift)
        return SendGiftResult::Failed;

    database.run("INSERT INTO gifts (sender, recipient, time, gift, kind, amount) VALUES (?, ?, ?, ?, ?, ?)",
                 request.player, recipient, request.now, gift->id, gift->kind, gift->amount);
    // On conflict only gift_day changes. Replacing the whole row would wipe the stars recorded for
    // the same pair.
    database.run("INSERT INTO allowances (sender, recipient, gift_day) VALUES (?1, ?2, ?3) "
                 "ON CONFLICT DO UPDATE SET gift_day = ?3",
                 request.player, recipient, request.today());
    return SendGiftResult::Sent;
}

// A repeat succeeds too: the game sends one when the first reply was lost, and has not applied the gift yet.
RequestResult settleGift(const Request& request, std::uint32_t entryID, std::string_view state)
{
    // For "used" the row may be 'new', 'delivered' or already 'used'. SQLite counts a row as
    // changed even when it gets the value it had, so a repeat reports Done. A declined gift cannot
    // become used, nor a used one declined, and a gift to somebody else matches no row.
    return resultOf(request.database.run("UPDATE gifts SET state = ?1 "
                                         "WHERE id = ?2 AND recipient = ?3 AND state IN ('new', 'delivered', ?1)",
                                         state, entryID, request.player) > 0);
}

std::vector<GiftNotificationMessage> listGifts(const Request& request, Sql sql)
{
    // After the three columns that listNotices reads, the query must give the gift, kind, amount
    // and accepted flag, in that order.
    return listNotices<GiftNotificationMessage>(
        request, sql, request.player,
        [](Row row, GiftNotificationMessage& gift) { row.read(gift.giftID, gift.type, gift.amount, gift.accepted); });
}

std::vector<GiftMessage> madeGifts(const Request& request)
{
    // Has no LIMIT of its own: AddCustomGiftMessage stops adding at kLongestList.
    return request.database.list<GiftMessage>(
        "SELECT id, kind, item, amount FROM made_gifts WHERE owner = ? ORDER BY id",
        [](Row row, GiftMessage& gift) { row.read(gift.entryID, gift.itemClass, gift.itemID, gift.amount); },
        request.player);
}

} // namespace

ServerMessage answer(const Request& request, const CheckCanSendGiftMessage& message)
{
    const bool allowed = canSendGift(request, message.playerID);
    return CanSendGiftMessage{allowed ? CanSendGiftResult::Yes : CanSendGiftResult::AlreadySentToday};
}

ServerMessage answer(const Request& request, const SendGiftMessage& message)
{
    return SendGiftResultMessage{sendGift(request, message)};
}

ServerMessage answer(const Request& request, const GetUserGiftsMessage&)
{
    return UserGiftsMessage{waitingGifts(request)};
}

ServerMessage answer(const Request& request, const UseGiftMessage& message)
{
    return UseGiftResultMessage{settleGift(request, message.entryID, "used"), message.entryID};
}

ServerMessage answer(const Request& request, const DeclineGiftMessage& message)
{
    return DeclineGiftResultMessage{settleGift(request, message.entryID, "declined"), message.entryID};
}

ServerMessage answer(const Request& request, const AddCustomGiftMessage& message)
{
    // Plates must be of a dish in the catalogue, and from 1 to 1,000,000 of them.
    const bool sound = message.kind == CustomGiftType::Plates && message.amount > 0 && message.amount <= kMostPlates &&
                       findRow(request.catalogue.content().dishes, message.itemID);
    // With 99 unsent gifts the hundredth can still be made, and with 100 none can until one is
    // sent.
    if (!sound || std::ssize(madeGifts(request)) >= kLongestList)
        return AddCustomGiftResultMessage{AddCustomGiftResult::NotMade};
    request.database.run("INSERT INTO made_gifts (owner, kind, item, amount) VALUES (?, ?, ?, ?)", request.player,
                         message.kind, message.itemID, message.amount);
    return AddCustomGiftResultMessage{AddCustomGiftResult::Made};
}

ServerMessage answer(const Request& request, const GetCustomGiftsMessage&)
{
    return GiftsMessage{madeGifts(request)};
}

bool canSendGift(const Request& request, PlayerID recipient)
{
    // sendGift tests the same two rules itself, because it answers them with different results. A
    // change to the rules belongs in both places.
    return areNeighbors(request.database, request.player, recipient) && !sentGiftToday(request, recipient);
}

std::vector<GiftNotificationMessage> waitingGifts(const Request& request)
{
    // The comparison in the last column gives 1 or 0, which becomes the notice's `accepted`.
    return listGifts(request, "SELECT id, time, sender, gift, kind, amount, state = 'delivered' FROM gifts "
                              "WHERE recipient = ? AND state IN ('new', 'delivered') ORDER BY id LIMIT ?");
}

// The popup's Accept sends nothing, so a delivered gift counts as accepted.
std::vector<GiftNotificationMessage> deliverGifts(const Request& request)
{
    const auto gifts = listGifts(request, "SELECT id, time, sender, gift, kind, amount, TRUE FROM gifts "
                                          "WHERE recipient = ? AND state = 'new' ORDER BY id LIMIT ?");
    // Marks exactly the gifts that are returned. With 130 new ones, the oldest 100 go out now and
    // the other 30 stay 'new' for the next call.
    for (const auto& gift : gifts)
        request.database.run("UPDATE gifts SET state = 'delivered' WHERE id = ?", gift.entryID);
    return gifts;
}

} // namespace simmer::server
