/*
 * Handles a game's contact with the server from its first session through loading and saving to
 * its news. A save is the central path: its records are checked, the last one is stored, and the
 * reply carries the gifts, invitations, tips and joined friends that were waiting. The player
 * columns has_saved and visibility_declared link the requests, as saving and declaring set them
 * and the next online start reads them.
 */
#include "server/answers/Answers.h"

namespace simmer::server {
namespace {

// A child's game never starts online once it has a session. So one that does, after a save, is of an older player whose
// answer to the age gate got lost.
void noteOnlineStart(const Request& request)
{
    // Someone who has declared a visibility is left alone, whichever they chose, and a second call
    // changes nothing.
    request.database.run("UPDATE players SET visible = 1 "
                         "WHERE id = ? AND has_saved AND NOT visibility_declared AND NOT visible",
                         request.player);
}

} // namespace

// The difference is positive when the client's clock is behind: at server time 1000, a client at
// 940 gets 60 and one at 1030 gets -30.
ServerMessage answer(const Request& request, const SyncTimeMessage&)
{
    return DeltaTimeMessage{static_cast<std::int32_t>(request.now - request.clientTime)};
}

ServerMessage answer(const Request& request, const CreateSessionMessage&)
{
    const PlayerID player = createPlayer(request.database, request.catalogue.content().start, false, request.now);
    return NewSessionMessage{createSession(request.database, player)};
}

ServerMessage answer(const Request& request, const GetSupportedClient&)
{
    noteOnlineStart(request);
    return GetSupportedClientResult{ClientSupport::Supported};
}

ServerMessage answer(const Request& request, const GetConsolidatedPlayerData&)
{
    noteOnlineStart(request);
    auto record = recordOf(request.database, request.player);
    if (!record)
        return ErrorMessage{ErrorRestaurantNotFound, "The restaurant is gone"};
    ConsolidatedPlayerData bundle;
    bundle.addMessage(PlayerMessage{std::move(*record)});
    return bundle;
}

ServerMessage answer(const Request& request, const SetPlayerViewable& message)
{
    // Marked as declared for either value, so that noteOnlineStart does not make a player visible
    // who chose to be hidden.
    request.database.run("UPDATE players SET visible = ?, visibility_declared = 1 WHERE id = ?", message.visible,
                         request.player);
    return SetPlayerViewableResult{RequestResult::Done};
}

ServerMessage answer(const Request& request, const ConsolidatedSaveMessage& message)
{
    // After the loop this points at the last record, the only one stored. It stays null for an
    // empty save, which is refused below.
    const SetPlayerMessage* current = nullptr;
    for (const ServerMessage& item : message.messages) {
        // One item of another type or of another player refuses the whole save before anything is
        // written.
        current = item.as<SetPlayerMessage>();
        if (!current || headerOf(current->record).playerID != request.player)
            return refusal("A save holds the player's own records only");
    }
    if (!current || current->isLegacy())
        return refusal("A save ends with a record in the current layout");

    storeRecord(request.database, request.player, current->record, request.now);
    request.database.run("UPDATE players SET has_saved = 1 WHERE id = ? AND NOT has_saved", request.player);

    // Reached only by a save that was accepted and stored. Deliveries mark what they hand out, so
    // making them for a refused save would lose those notices to later ones.
    UpdatesMessage updates{.gifts = deliverGifts(request),
                           .friends = deliverInvitations(request),
                           .tips = deliverTips(request),
                           .fbFriends = deliverJoinedFriends(request)};
    // Counted last, since deliveries make neighbours.
    updates.friendsAmount = countNeighbors(request.database, request.player);
    updates.postsAmount = countPosts(request, request.player);

    ConsolidatedSaveResult result;
    result.addMessage(std::move(updates));
    return result;
}

ServerMessage answer(const Request& request, const GetNewsMessage&)
{
    // A multimap, because notices may share a timestamp. Those that do keep the order in which
    // they were added: invitations, then gifts, then tips.
    std::multimap<std::uint32_t, ServerMessage, std::greater<>> newestFirst;
    const auto add = [&](const auto& notices) {
        for (const auto& notice : notices)
            newestFirst.emplace(notice.timestamp, notice);
    };
    add(openInvitations(request));
    add(waitingGifts(request));
    add(waitingTips(request, request.player));

    NewsMessage reply;
    for (const auto& [time, notice] : newestFirst)
        reply.news.push_back(notice);
    return reply;
}

ServerMessage answer(const Request&, const GetAdsSettings&)
{
    return AdsSettingsMessage{AdsSetting::Off};
}

// Accepted, so that the game can forget the batch, and not kept.
ServerMessage answer(const Request&, const ConsolidatedAnalyticsMessage&)
{
    return StatisticsSendResult{RequestResult::Done};
}

} // namespace simmer::server
