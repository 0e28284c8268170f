/*
 * Plays the game's side of the protocol against a server reached through any transport, in process
 * or over HTTP. A Client opens a session, loads its record and splits it into a header that tests
 * may change and the remaining bytes, which it keeps as they came; saving joins the two again.
 * ServerTest owns the server and can reopen it on the same database file while its clients live
 * on.
 */
#include "Client.h"

#include "base/Clock.h"

#include <httplib.h>

namespace simmer::test {

Bytes post(int port, ByteView request)
{
    const auto result =
        httplib::Client("127.0.0.1", port).Post("/api.php", std::string(asText(request)), "application/octet-stream");
    // A reply with an error status still returns its body; only a failed exchange gives no bytes.
    return result ? Bytes(result->body.begin(), result->body.end()) : Bytes();
}

Bytes envelopeOf(DataBuffer body, std::uint32_t session)
{
    MessageContainer envelope;
    envelope.setSessionID(session);
    return envelope.pack(std::move(body)).takeData();
}

ServerMessage opened(const Bytes& reply)
{
    MessageContainer envelope{DataBuffer(reply)};
    EXPECT_TRUE(envelope.isValid());
    EXPECT_EQ(envelope.getVersionAPI(), 30);
    // A reply that cannot be read becomes an ErrorMessage, so callers have a message to look at in
    // either case.
    return ServerMessage::parse(envelope.getData()).value_or(ErrorMessage{ErrorNoResponse});
}

Client::Client(Transport transport) : transport_(std::move(transport))
{
    // This request goes out under session 0. The session has to be set before load(), because
    // send() puts it on the envelope.
    session = ask<NewSessionMessage>(CreateSessionMessage{}).sessionID;
    DataBuffer record(load());
    header = PlayerRecordHeader::read(record);
    // Reading the header has moved the buffer on, so the unread part is what follows it.
    rest_.assign(record.unread().begin(), record.unread().end());
    id = header.playerID;
}

ServerMessage Client::send(const ServerMessage& request) const
{
    const Bytes reply = transport_(envelopeOf(request.pack(), session));
    EXPECT_EQ(MessageContainer(DataBuffer(reply)).getSessionID(), session);
    return opened(reply);
}

Bytes Client::load() const
{
    const auto bundle = ask<ConsolidatedPlayerData>(GetConsolidatedPlayerData{});
    const auto* player = messageAs<PlayerMessage>(bundle.messages.at(0));
    return player ? player->record : Bytes();
}

Bytes Client::record() const
{
    DataBuffer record;
    header.write(record);
    record.writeBytes(rest_);
    return std::move(record).takeData();
}

ConsolidatedSaveMessage Client::saveMessage() const
{
    // A save carries two records: a header alone, with its rest length set to 0 to match, and then
    // the full record.
    PlayerRecordHeader bare = header;
    bare.restLength = 0;
    DataBuffer legacy;
    bare.write(legacy);
    return {{{SetPlayerMessage{legacy.getData()}, SetPlayerMessage{record()}}}};
}

UpdatesMessage Client::save() const
{
    const auto result = ask<ConsolidatedSaveResult>(saveMessage());
    const auto* updates = result.find<UpdatesMessage>();
    EXPECT_TRUE(updates);
    return updates ? *updates : UpdatesMessage{};
}

void Client::setVisible(bool visible) const
{
    EXPECT_EQ(ask<SetPlayerViewableResult>(SetPlayerViewable{visible}).result, kDone);
}

InviteNeighborResultType Client::invite(std::uint32_t player) const
{
    return ask<InviteNeighborResultMessage>(InviteNeighborMessage{InviteNeighborType::ByPlayerID, "", player}).result;
}

ServerTest::ServerTest() : content(content::load(packageFolder() / "content").content.value())
{
    // Comes before SetUp opens the server. kNoon is 20833 whole days and 43200 seconds after the
    // epoch, so midday in UTC.
    deviceClock::setVirtual(kNoon);
    content.houses = {content.start, content.start};
}

void ServerTest::restart()
{
    // The old server must let go of the database before the next one opens it. Clients keep
    // working, as the transport looks up `core` on every call.
    core.reset();
    auto [server, error] = server::GameServer::open(databaseFile, content);
    ASSERT_TRUE(server) << error;
    core = std::move(server);
}

Client ServerTest::newPlayer(bool visible)
{
    Client player(transport);
    player.setVisible(visible);
    return player;
}

void ServerTest::befriend(const Client& one, const Client& other)
{
    EXPECT_EQ(one.invite(other.id), InviteNeighborResultType::Invited);
    // The invitation waits on the server until the invited player saves; only that makes the two
    // neighbors.
    other.save();
}

} // namespace simmer::test
