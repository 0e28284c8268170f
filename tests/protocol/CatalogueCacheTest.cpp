/*
 * Checks that a gift catalogue written to disk can be read back, from today's file and from older
 * layouts. The helpers build the old files byte by byte, so the reader is tested against fixed
 * layouts and not against its own writer. What was read is packed again and compared with the
 * current layout.
 */
#include "protocol/messages/CatalogueCache.h"
#include "protocol/messages/CatalogueMessages.h"
#include "protocol/wire/Cipher.h"

#include <gmock/gmock.h>

namespace simmer::test {
namespace {

/// A list of one gift, number 42, as `version` laid it out.
Bytes giftsOf(std::uint8_t version)
{
    DataBuffer body;
    body.writeByte(GiftsMessage::kID);
    body.writeInt(1);
    body.writeByte(GiftMessage::kID);
    // The gift's number takes two bytes up to version 24 and four from 25 on.
    version < 25 ? body.writeWord(42) : body.writeInt(42);
    body.writeByte(1);
    body.writeInt(7);
    body.writeInt(3);
    // Before version 6 the final flag was absent, and such gifts must read as false.
    if (version >= 6)
        body.writeByte(0);
    return body.getData();
}

/// An envelope from before bodies were enciphered.
Bytes oldEnvelope(std::uint8_t version, const Bytes& body)
{
    DataBuffer file;
    file.writeBytes(asBytes("API"));
    file.writeByte(version);
    // The checksum covers the body as stored, so an enciphered body is summed after enciphering.
    for (const std::uint32_t field :
         {0u, MessageContainer::computeChecksum(DataBuffer(body)), 0u, static_cast<std::uint32_t>(body.size())})
        file.writeInt(field);
    file.writeBytes(body);
    return file.getData();
}

Bytes under(void (*cipher)(std::span<std::uint8_t>), Bytes bytes)
{
    cipher(bytes);
    return bytes;
}

// The same gift that `giftsOf` writes by hand; change both together.
const GiftsMessage kGifts{{{42, 1, 7, 3, false}}};

TEST(CatalogueCache, IsTheMessageUnderTheValueKeyInsideAnEnvelope)
{
    MessageContainer envelope{DataBuffer(catalogueCache::encode(kGifts))};
    ASSERT_TRUE(envelope.isValid());
    EXPECT_EQ(envelope.getData().getData(), under(cipherWithValueKey, giftsOf(30)));
}

TEST(CatalogueCache, ReadsEveryGenerationOfFile)
{
    // A bare message without an envelope, a plain body in an envelope, an enciphered body that
    // still has the two-byte number, and today's file.
    const Bytes files[] = {
        giftsOf(1),
        oldEnvelope(14, giftsOf(14)),
        oldEnvelope(23, under(cipherWithValueKey, giftsOf(23))),
        catalogueCache::encode(kGifts),
    };
    for (const Bytes& file : files) {
        const auto message = catalogueCache::decode(file);
        ASSERT_TRUE(message) << &file - files;
        // Layout 30 stands for the current one, so old numbers must come out widened and a missing
        // flag as 0.
        EXPECT_EQ(message->pack().getData(), giftsOf(30)) << &file - files;
    }
}

TEST(CatalogueCache, GivesNothingForADamagedOrScrambledFile)
{
    Bytes flipped = catalogueCache::encode(kGifts);
    // One changed bit in the body no longer matches the checksum.
    flipped.back() ^= 1;
    const Bytes files[] = {flipped,
                           {},
                           oldEnvelope(14, {0xFF}),
                           oldEnvelope(15, giftsOf(15)),
                           oldEnvelope(22, under(cipherWithValueKey, giftsOf(22)))};
    for (const Bytes& file : files)
        EXPECT_FALSE(catalogueCache::decode(file)) << &file - files;
}

} // namespace
} // namespace simmer::test
