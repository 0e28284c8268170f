/*
 * Stands between the game and the server that the host already has: serve forwards each request,
 * and the reply may be enriched and then spoiled on its way back. The neighbors' requests go to
 * that server directly, so a bad line never touches them. Everything draws from the one dice_, so
 * the order of calls decides what comes next. connect has to come first, since it alone fills
 * server_.
 */
#include "Town.h"

#include "Fortune.h"
#include "protocol/messages/MessageTypes.h"

namespace simmer::torture {
namespace {

/// More than fit on a page of the list.
constexpr std::size_t kNeighbors = 12;
constexpr std::uint32_t kHouses = 6;
constexpr std::uint32_t kCatalogueGifts = 6;

constexpr std::uint32_t kSpoiledPercent = 35;
constexpr double kDelays[] = {0.3, 1, 1, 3, 8, 25};
constexpr ErrorMessageType kErrors[] = {ErrorInvalidReply, ErrorInvalidReply, ErrorAnotherDevice, ErrorNoResponse,
                                        ErrorMessageType{99}};

/// The game rightly believes these, and a changed one would leave nothing to check: pictures that do not exist, a
/// version that is turned away for good. The fuzzers see to them.
constexpr std::uint8_t kNeverGarbled[] = {ObjectsMessage::kID,         DishesMessage::kID,           GoalsMessage::kID,
                                          CollectiblesMessage::kID,    AchievementsMessage::kID,     GiftsMessage::kID,
                                          ConsolidatedPlayerData::kID, GetSupportedClientResult::kID};

Bytes seal(DataBuffer body, std::uint32_t session = 0)
{
    MessageContainer envelope;
    envelope.setSessionID(session);
    return envelope.pack(std::move(body)).takeData();
}

ServerMessage unseal(ByteView reply)
{
    MessageContainer envelope{DataBuffer(reply)};
    return ServerMessage::parseRequest(envelope.getData()).value();
}

} // namespace

void Town::connect(DesktopOptions& host)
{
    // The old server is kept for forwarding. Its replacement holds a bare this, so the town must
    // neither move nor die while the host can still call it.
    server_ = std::exchange(host.localServer, std::bind_front(&Town::serve, this));
    host.localPictures = [](const std::string&) { return Bytes(); };
}

ServerMessage Town::ask(const ServerMessage& request, std::uint32_t session) const
{
    return unseal(std::get<Bytes>(server_(seal(request.pack(), session))));
}

std::uint32_t Town::anyNeighbor()
{
    // Each call adds one neighbor until there are twelve, then old ones are reused at random. A
    // failed creation adds nothing, so the next call tries again.
    if (neighborSessions_.size() == kNeighbors)
        return neighborSessions_[below(kNeighbors)];
    const ServerMessage reply = ask(CreateSessionMessage{}, 0);
    const auto* created = reply.as<NewSessionMessage>();
    if (!created)
        return 0;
    ask(SetPlayerViewable{true}, created->sessionID);
    return neighborSessions_.emplace_back(created->sessionID);
}

void Town::callOn(std::uint32_t playerID)
{
    const std::uint32_t session = anyNeighbor();
    ask(InviteNeighborMessage{.kind = InviteNeighborType::ByPlayerID, .playerID = playerID}, session);
    switch (below(4)) {
    case 0:
        ask(SendGiftMessage{playerID, 1 + below(kCatalogueGifts)}, session);
        break;
    case 1: {
        // A custom gift is sent by its entry ID, which is read from the list. The first entry is
        // taken, whether or not it is the one just made.
        ask(AddCustomGiftMessage{CustomGiftType::Plates, kFirstDish, 1 + below(50)}, session);
        const ServerMessage made = ask(GetCustomGiftsMessage{}, session);
        if (const auto* gifts = made.as<GiftsMessage>(); gifts && !gifts->items.empty())
            ask(SendGiftMessage{playerID, gifts->items.front().entryID, true}, session);
        break;
    }
    case 2:
        ask(PostWallMessage{playerID, std::string(1 + below(200), 'W') + " 🍮\n%s"}, session);
        break;
    default:
        ask(LeftTipsAndStarsMessage{playerID, 2, 3}, session);
    }
}

LocalReply Town::serve(ByteView request)
{
    Bytes reply = std::get<Bytes>(server_(request));
    if (makesRich_)
        reply = enrich(std::move(reply));
    const bool isSpoiled = line_ == Line::Troubled && below(100) < kSpoiledPercent;
    LocalReply answer = isSpoiled ? spoil(reply) : reply;
    // Stored after spoil has run, so a repeated reply is the one before this, in its unspoiled
    // form. Stored any earlier, the repeat would be the right answer.
    previousReply_ = std::move(reply);
    return answer;
}

Bytes Town::enrich(Bytes reply)
{
    const ServerMessage message = unseal(reply);
    const auto* bundle = message.as<ConsolidatedPlayerData>();
    if (!bundle)
        return reply;
    DataBuffer ownRecord = bundle->find<PlayerMessage>()->getPlayerData();
    const PlayerRecordHeader own = PlayerRecordHeader::read(ownRecord);
    // Only a record that was never updated counts as new; any other passes through unchanged.
    if (own.lastUpdate != 0)
        return reply;

    const std::uint32_t session = MessageContainer(DataBuffer(reply)).getSessionID();
    const ServerMessage house = ask(GetPlayerMessage{1 + below(kHouses)}, session);
    if (!house.as<PlayerMessage>())
        return reply;
    DataBuffer houseRecord = house.as<PlayerMessage>()->getPlayerData();
    // Reading the header leaves the rest of the house unread, so a changed header followed by
    // those bytes makes a whole record. The IDs stay the player's own.
    PlayerRecordHeader heir = PlayerRecordHeader::read(houseRecord);
    heir.playerID = own.playerID;
    heir.chefID = own.chefID;
    heir.coins = kRichCoins;
    heir.gems = kRichGems;
    DataBuffer start;
    heir.write(start);
    PlayerMessage inherited{std::move(start).takeData()};
    inherited.record.insert(inherited.record.end(), houseRecord.unread().begin(), houseRecord.unread().end());

    ConsolidatedPlayerData richer;
    richer.addMessage(std::move(inherited));
    return seal(ServerMessage(std::move(richer)).pack(), session);
}

LocalReply Town::spoil(Bytes reply)
{
    ++spoiledReplies_;
    // One roll picks the fault by rising limits: 0 to 34 is late but intact, 35 to 39 silence, 67
    // to 72 a cut envelope, 73 and up a garbled body. When makesRich_ is set, 46 falls through to
    // the ordinary errors.
    const std::uint32_t roll = below(100);
    if (roll < 35)
        return Late{std::move(reply), kDelays[below(std::size(kDelays))]};
    if (roll < 40)
        return Silence{};
    if (roll < 46)
        return NoConnection{};
    // The only way on is a new restaurant and the age gate, behind which the monkey may stay offline for good.
    if (roll < 47 && !makesRich_)
        return seal(ServerMessage(ErrorMessage{ErrorRestaurantNotFound, "Who?"}).pack());
    if (roll < 57)
        return seal(ServerMessage(ErrorMessage{kErrors[below(std::size(kErrors))], "%s went wrong"}).pack());
    if (roll < 67)
        return previousReply_;
    if (roll < 73)
        return Bytes(reply.begin(), reply.begin() + below(reply.size()));
    return garble(reply);
}

/// A sound envelope around a message of the right type that is cut short or has a few wrong bytes.
Bytes Town::garble(const Bytes& reply)
{
    Bytes body = unseal(reply).pack().takeData();
    if (body.size() < 2 || std::ranges::count(kNeverGarbled, body.front()) > 0)
        return {};
    // Byte 0, the type, survives either way. A body of 10 bytes is cut to between 1 and 9; one of
    // 1000 gets 6 to 8 writes, about half of them values from 0 to 3.
    if (below(4) == 0)
        body.resize(1 + below(body.size() - 1));
    else
        for (std::size_t left = 1 + below(3) + body.size() / 200; left > 0; --left)
            body[1 + below(body.size() - 1)] = static_cast<std::uint8_t>(below(2) ? below(4) : dice_());
    return seal(DataBuffer(std::move(body)));
}

} // namespace simmer::torture
