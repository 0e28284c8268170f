/*
 * Wraps a message body in a stamped, checksummed and enciphered envelope, and unwraps one. Reading
 * runs in the constructor, header before body, because the header yields the version that selects
 * the layout and the timestamp that keys the cipher; a failure in either sets error_. Packing
 * writes the current layout, in the field order that readHeader() expects.
 */
#include "protocol/wire/MessageContainer.h"

#include "base/Clock.h"
#include "base/Lifetime.h"
#include "base/Log.h"
#include "protocol/wire/Cipher.h"
#include "protocol/wire/Digests.h"

namespace simmer {
namespace {

constexpr std::string_view kTag = "API";
constexpr std::uint8_t kUntaggedVersion = 1;
constexpr std::uint8_t kFirstEncipheredVersion = 24;
constexpr std::uint8_t kFirstVersionWithTexts = 28;

struct StampSource {
    std::function<EnvelopeStamp()> stamp;
};

void cipherBody(std::uint32_t timestamp, Bytes& body)
{
    // The key is the signed decimal text, which is never empty: a timestamp of 0xFFFFFFFF gives
    // "-1". Reading and packing must format it alike.
    rc4(std::to_string(static_cast<std::int32_t>(timestamp)), body);
}

bool readWholeString(DataBuffer& input, std::string& text)
{
    // readString() gives an empty text both for a count of 0 and for one that overruns. The count
    // is read ahead, so that the end position can tell the two apart.
    const std::size_t start = input.getPosition();
    const std::size_t length = input.readUnsignedWord();
    input.seekTo(static_cast<std::int64_t>(start));
    text = input.readString();
    return input.getPosition() == start + sizeof(std::uint16_t) + length;
}

} // namespace

void setEnvelopeStampSource(std::function<EnvelopeStamp()> source)
{
    immortal<StampSource>().stamp = std::move(source);
}

MessageContainer::MessageContainer(DataBuffer& input)
{
    error_ = !readHeader(input) || !readBody(input);
}

bool MessageContainer::readHeader(DataBuffer& input)
{
    version_ = input.readTag(kTag) ? input.readByte() : kUntaggedVersion;
    // This is the order on the wire. The size is tested first because readUnsignedInt() would give
    // 0 for a missing field.
    for (std::uint32_t* field : {&stamp_.timestamp, &checksum_, &sessionID_}) {
        if (input.bytesLeft() < sizeof(*field))
            return false;
        *field = input.readUnsignedInt();
    }
    return version_ < kFirstVersionWithTexts ||
           (readWholeString(input, stamp_.platformCode) && readWholeString(input, stamp_.versionText));
}

bool MessageContainer::readBody(DataBuffer& input)
{
    if (input.bytesLeft() < sizeof(std::uint32_t))
        return false;
    const std::uint32_t length = input.readUnsignedInt();
    // Comparing before the allocation bounds the buffer by the bytes that really came, and also
    // rejects trailing data.
    if (length != input.bytesLeft()) {
        printLine("Wrong allocation found!");
        return false;
    }

    Bytes body(length);
    input.readBytes(body);
    if (version_ >= kFirstEncipheredVersion)
        cipherBody(stamp_.timestamp, body);
    body_ = DataBuffer(std::move(body));
    return computeChecksum(body_) == checksum_;
}

DataBuffer MessageContainer::pack(DataBuffer body) const
{
    const auto& source = immortal<StampSource>().stamp;
    return pack(std::move(body),
                source ? source() : EnvelopeStamp{static_cast<std::uint32_t>(deviceClock::unixSeconds())});
}

DataBuffer MessageContainer::pack(DataBuffer body, const EnvelopeStamp& stamp) const
{
    DataBuffer envelope;
    envelope.writeBytes(asBytes(kTag));
    envelope.writeByte(kProtocolVersion);
    envelope.writeInt(stamp.timestamp);
    // Taken over the plain body, before takeData() moves it out; readBody() checks it after
    // deciphering.
    envelope.writeInt(computeChecksum(body));
    envelope.writeInt(sessionID_);
    envelope.writeString(stamp.platformCode);
    envelope.writeString(stamp.versionText);

    Bytes enciphered = std::move(body).takeData();
    cipherBody(stamp.timestamp, enciphered);
    envelope.writeInt(static_cast<std::uint32_t>(enciphered.size()));
    envelope.writeBytes(enciphered);
    envelope.reset();
    return envelope;
}

std::uint32_t MessageContainer::computeChecksum(const DataBuffer& body)
{
    crc32 checksum;
    checksum.ProcessCRC(body.getData());
    return checksum.value();
}

} // namespace simmer
