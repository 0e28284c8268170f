#include "server/answers/Answers.h"

namespace simmer::server {
namespace {

constexpr std::uint8_t kStarsPerDay = 7;
// Older games read only the low byte of the count.
constexpr int kMostStarsReported = 255;

std::uint8_t starsLeftFor(const Request& request, PlayerID visited)
{
    if (visited == request.player || !findPlayerFor(request.database, request.player, visited))
        return 0;
    const auto given = request.database.value<std::uint8_t>(
        "SELECT stars FROM allowances WHERE sender = ? AND recipient = ? AND stars_day = ?", request.player, visited,
        request.today());
    return kStarsPerDay - given.value_or(0);
}

// Nobody picks up a house's tips, and they would keep its tables taken for good.
void clearOldHouseTips(const Request& request, PlayerID visited)
{
    if (const auto facts = findPlayer(request.database, visited); facts && facts->house)
        request.database.run("DELETE FROM tips WHERE recipient = ? AND time < ?", visited,
                             request.today() * kSecondsPerDay);
}

// A visitor sees no tip of a hidden player whom they may not know of. The tips still wait for their recipient.
std::vector<TipsNotificationMessage> tipsShownTo(const Request& request, PlayerID owner)
{
    const auto fill = [&](Row row, TipsNotificationMessage& tip) {
        PlayerID sender = 0;
        row.read(tip.entryID, tip.timestamp, sender);
        tip.sender = cardOf(request.database, sender);
    };
    return request.database.list<TipsNotificationMessage>(
        "SELECT tips.id, time, sender FROM tips JOIN players ON players.id = sender "
        "WHERE recipient = ?1 AND (visible OR sender = ?2 OR sender IN "
        "(SELECT neighbor FROM neighbors WHERE player = ?2)) ORDER BY tips.id LIMIT ?3",
        fill, owner, request.player, kLongestList);
}

void markDelivered(const Request& request, const std::vector<TipsNotificationMessage>& tips)
{
    for (const auto& tip : tips)
        request.database.run("UPDATE tips SET delivered = 1 WHERE id = ? AND NOT delivered", tip.entryID);
}

} // namespace

// A hidden player, a child above all, is shown to no stranger: one who comes by way of a tip or a post is told what
// one who guesses an id is told.
ServerMessage answer(const Request& request, const GetPlayerMessage& message)
{
    const PlayerID visited = message.playerID;
    const bool shown = findPlayerFor(request.database, request.player, visited).has_value();
    auto record = shown ? recordOf(request.database, visited) : std::nullopt;
    return record ? PlayerMessage{std::move(*record)} : refusal("There is no such player");
}

ServerMessage answer(const Request& request, const GetAdditionalDataMessage& message)
{
    const PlayerID visited = message.playerID;
    if (!findPlayerFor(request.database, request.player, visited))
        return AdditionalDataMessage{};
    clearOldHouseTips(request, visited);
    return AdditionalDataMessage{starsLeftFor(request, visited), canSendGift(request, visited),
                                 tipsShownTo(request, visited)};
}

ServerMessage answer(const Request& request, const GetAvailableStars& message)
{
    return AvailableStars{starsLeftFor(request, message.playerID)};
}

ServerMessage answer(const Request& request, const LeftTipsAndStarsMessage& message)
{
    const PlayerID visited = message.playerID;
    const std::uint8_t left = starsLeftFor(request, visited);
    const std::uint8_t stars = std::min(message.stars, left);
    const std::uint8_t tips = std::min(message.tips, left);

    // A tip comes with a star, so the two use the allowance up together.
    if (const int spent = std::max(stars, tips); spent > 0) {
        Database& database = request.database;
        database.run("INSERT INTO allowances (sender, recipient, stars_day, stars) VALUES (?1, ?2, ?3, ?4) "
                     "ON CONFLICT DO UPDATE SET stars_day = ?3, stars = ?4",
                     request.player, visited, request.today(), kStarsPerDay - left + spent);
        database.run("UPDATE players SET stars_waiting = stars_waiting + ? WHERE id = ?", stars, visited);
        for (int i = 0; i < tips; ++i)
            database.run("INSERT INTO tips (sender, recipient, time) VALUES (?, ?, ?)", request.player, visited,
                         request.now);
    }
    // What the allowance cut short was still given: only a request of which nothing could be given failed.
    const auto outcome = [](std::uint8_t given, std::uint8_t asked) { return resultOf(given > 0 || asked == 0); };
    return LeftTipsAndStarsResultMessage{outcome(stars, message.stars), outcome(tips, message.tips)};
}

ServerMessage answer(const Request& request, const GetTipsMessage& message)
{
    if (message.playerID != request.player)
        return refusal("Those are another player's tips");
    TipsMessage reply{waitingTips(request, request.player)};
    markDelivered(request, reply.tips);
    return reply;
}

ServerMessage answer(const Request& request, const PickTipsMessage& message)
{
    const int picked =
        request.database.run("DELETE FROM tips WHERE id = ? AND recipient = ?", message.entryID, request.player);
    return PickTipsResultMessage{resultOf(picked > 0), message.entryID};
}

ServerMessage answer(const Request& request, const GetUserStars&)
{
    const auto stars = request.database.value(
        "UPDATE players SET stars_reported = min(stars_waiting, ?) WHERE id = ? RETURNING stars_reported",
        kMostStarsReported, request.player);
    return UserStars{stars.value_or(0)};
}

// Stars that came after the last report have not been added to the popularity yet, and go on waiting.
ServerMessage answer(const Request& request, const AcceptUserStars&)
{
    request.database.run(
        "UPDATE players SET stars_waiting = stars_waiting - stars_reported, stars_reported = 0 WHERE id = ?",
        request.player);
    return AcceptUserStarsResult{RequestResult::Done};
}

std::vector<TipsNotificationMessage> waitingTips(const Request& request, PlayerID owner)
{
    return listNotices<TipsNotificationMessage>(
        request, "SELECT id, time, sender FROM tips WHERE recipient = ? ORDER BY id LIMIT ?", owner);
}

std::vector<TipsNotificationMessage> deliverTips(const Request& request)
{
    const auto tips = listNotices<TipsNotificationMessage>(
        request, "SELECT id, time, sender FROM tips WHERE recipient = ? AND NOT delivered ORDER BY id LIMIT ?",
        request.player);
    markDelivered(request, tips);
    return tips;
}

} // namespace simmer::server
