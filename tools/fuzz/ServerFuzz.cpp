// Each input meets a fresh server with two players, who get the ids 2 and 3 beside the house's 1. It is tried as an
// envelope, and as a conversation in steps of: one byte (bit 0 who speaks, bit 1 a day goes by first), a 16-bit length
// and a message of that length.

#include "Fuzz.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "content/Content.h"
#include "protocol/messages/SessionMessages.h"
#include "server/GameServer.h"

using namespace simmer;
using server::GameServer;

namespace {

constexpr double kDay = 24 * 60 * 60;

content::Content smallContent()
{
    content::Content small;
    small.dishes.items = {{.entryID = 1}};
    small.gifts.items = {{.entryID = 1}};
    small.houses = {small.start};
    return small;
}

ServerMessage replyTo(GameServer& core, ByteView request)
{
    MessageContainer envelope(DataBuffer(core.handle(request)));
    const auto reply = ServerMessage::parseRequest(envelope.getData());
    fuzz::require(envelope.isValid() && reply, "every request gets a whole reply");
    return *reply;
}

ServerMessage send(GameServer& core, std::uint32_t session, DataBuffer body)
{
    MessageContainer envelope;
    envelope.setSessionID(session);
    return replyTo(core, envelope.pack(std::move(body)).getData());
}

std::uint32_t newSession(GameServer& core)
{
    const ServerMessage reply = send(core, 0, ServerMessage(CreateSessionMessage{}).pack());
    return messageAs<NewSessionMessage>(reply)->sessionID;
}

} // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    setLogSink([](std::string_view tag, auto) { fuzz::require(tag.empty(), "no request makes a statement fail"); });
    deviceClock::setVirtual(20000 * kDay);
    const auto core = GameServer::open({}, smallContent()).server;
    const std::array sessions{newSession(*core), newSession(*core)};

    DataBuffer input(ByteView(data, size));
    replyTo(*core, input.getData());
    while (input.bytesLeft() > 0) {
        const std::uint8_t step = input.readByte();
        if (step & 2)
            deviceClock::advance(kDay);
        const std::size_t length = input.readUnsignedWord();
        Bytes body(std::min(length, input.bytesLeft()));
        input.readBytes(body);
        send(*core, sessions[step & 1], DataBuffer(std::move(body)));
    }
    return 0;
}
