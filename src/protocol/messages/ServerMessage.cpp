/*
 * Turns a message of any type into bytes and back by way of the writer and reader. A copy takes
 * both steps, so it keeps just what goes over the wire.
 */
#include "protocol/messages/ServerMessage.h"

#include "protocol/messages/MessageIO.h"

namespace simmer {

DataBuffer ServerMessage::pack() const
{
    DataBuffer output;
    MessageWriter{output}(*this);
    // Rewinds, so that copy() can parse from the first byte.
    output.reset();
    return output;
}

std::optional<ServerMessage> ServerMessage::parse(DataBuffer& input, std::uint8_t version)
{
    return MessageReader(input, version).readAny();
}

std::optional<ServerMessage> ServerMessage::parseRequest(DataBuffer& input, std::uint8_t version)
{
    MessageReader reader(input, version, MessageReader::Side::Server);
    auto message = reader.readAny();
    // Both checks must follow the read: missing bytes would otherwise pass as zeros, and surplus
    // ones unnoticed.
    if (reader.wasCutShort() || input.bytesLeft() > 0)
        return std::nullopt;
    return message;
}

std::optional<ServerMessage> ServerMessage::copy() const
{
    DataBuffer packed = pack();
    return parse(packed);
}

} // namespace simmer
