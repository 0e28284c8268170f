/*
 * Turns a catalogue message into the bytes of a cache file and back. Encoding packs the body,
 * enciphers it and puts it in an envelope; decoding opens the envelope first and then lets its
 * version decide how the body is read.
 */
#include "protocol/messages/CatalogueCache.h"

#include "protocol/wire/Cipher.h"

namespace simmer::catalogueCache {
namespace {

constexpr std::string_view kEnvelopeTag = "API";
constexpr std::uint8_t kBareVersion = 1;
constexpr std::uint8_t kFirstScrambledVersion = 15;
constexpr std::uint8_t kFirstEncipheredVersion = 23;

DataBuffer encipheredBody(const ServerMessage& message)
{
    Bytes body = message.pack().takeData();
    cipherWithValueKey(body);
    return DataBuffer(std::move(body));
}

std::optional<ServerMessage> parseBody(Bytes body, std::uint8_t version)
{
    // The same call enciphers and deciphers. Version 23 and up is deciphered, 15 to 22 gives
    // nothing, and 14 and below is parsed as it stands.
    if (version >= kFirstEncipheredVersion)
        cipherWithValueKey(body);
    else if (version >= kFirstScrambledVersion)
        return std::nullopt; // their scrambling is no longer supported
    DataBuffer input(std::move(body));
    return ServerMessage::parse(input, version);
}

} // namespace

Bytes encode(const ServerMessage& message)
{
    return MessageContainer().pack(encipheredBody(message)).takeData();
}

Bytes encode(const ServerMessage& message, const EnvelopeStamp& stamp)
{
    return MessageContainer().pack(encipheredBody(message), stamp).takeData();
}

std::optional<ServerMessage> decode(ByteView file)
{
    // A file without the tag has no envelope: all of it is the body, read as version 1.
    if (!asText(file).starts_with(kEnvelopeTag))
        return parseBody({file.begin(), file.end()}, kBareVersion);
    MessageContainer envelope{DataBuffer(file)};
    if (envelope.isError())
        return std::nullopt;
    return parseBody(envelope.getData().getData(), envelope.getVersionAPI());
}

} // namespace simmer::catalogueCache
