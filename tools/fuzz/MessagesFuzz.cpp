// Each input is tried as an envelope and, since few get past the checksum, as a version byte and a bare message.

#include "Fuzz.h"
#include "base/Log.h"
#include "protocol/messages/ServerMessage.h"

using namespace simmer;

namespace {

void readMessage(DataBuffer input, std::uint8_t version)
{
    // Each parse gets a buffer of its own, so how far the first one reads has no bearing on the
    // second.
    DataBuffer strictInput = input;
    if (const auto message = ServerMessage::parse(input, version)) {
        MessageContainer sent(MessageContainer().pack(message->pack(), {}));
        fuzz::require(sent.isValid() && ServerMessage::parse(sent.getData()), "what was read can be sent on");
    }
    if (const auto message = ServerMessage::parseRequest(strictInput, version)) {
        DataBuffer packed = message->pack();
        // No version is named here, whichever one the input was read with, so a message of an
        // older version must be packed in the form that the default reads. The packed bytes are
        // compared with each other and not with the input.
        const auto again = ServerMessage::parseRequest(packed);
        fuzz::require(again && again->pack().getData() == packed.getData(), "a whole message survives a round trip");
    }
}

} // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    setLogSink([](auto, auto) {});
    const ByteView bytes(data, size);

    MessageContainer envelope{DataBuffer(bytes)};
    fuzz::require(envelope.isValid() != envelope.isError(), "an envelope is either valid or in error");
    if (envelope.isValid())
        readMessage(envelope.getData(), envelope.getVersionAPI());

    // The bytes 3, 10, 11 are read as version 3 with the body 10, 11. Empty input has no front()
    // to take a version from.
    if (!bytes.empty())
        readMessage(DataBuffer(bytes.subspan(1)), bytes.front());
    return 0;
}
