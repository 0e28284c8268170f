/*
 * Pins down the bytes under the messages: the buffer with its clamped position, the checksums and
 * cipher, and the envelope that joins them. An envelope holds a tag and version, a timestamp, the
 * checksum of the plain payload, the session id, two texts and the payload behind its length,
 * enciphered with the timestamp written as decimal text. envelopeBytes() builds such bytes without
 * the envelope class, so packing and reading are each compared with it.
 */
#include "support/Wire.h"
#include "base/BuildSettings.h"
#include "protocol/wire/Cipher.h"
#include "protocol/wire/Digests.h"
#include "protocol/wire/MessageContainer.h"
#include "support/LogRecorder.h"

#include <gmock/gmock.h>

#include <limits>
#include <sstream>

namespace simmer::test {
namespace {

TEST(DataBuffer, WritesLittleEndianAndReadsItBack)
{
    DataBuffer buffer;
    buffer.writeByte(1);
    buffer.writeWord(0x0203);
    buffer.writeInt(static_cast<std::uint32_t>(-2));
    buffer.writeString("abc");
    buffer.writeString("");
    EXPECT_EQ(hex(buffer.getData()), "01 03 02 FE FF FF FF 03 00 61 62 63 00 00");

    buffer.reset();
    EXPECT_EQ(buffer.readByte(), 1);
    EXPECT_EQ(buffer.readUnsignedWord(), 0x0203);
    EXPECT_EQ(buffer.readInt(), -2);
    EXPECT_EQ(buffer.readString(), "abc");

    // Reading stopped at 12. The write from 11 replaces the c and the empty text's two zeros and
    // adds one byte, growing the buffer from 14 to 15.
    buffer.seekBy(-1);
    buffer.writeInt(7);
    EXPECT_EQ(hex(buffer.getData()), "01 03 02 FE FF FF FF 03 00 61 62 07 00 00 00");
}

TEST(DataBuffer, AShortReadGivesZeroAndStaysPut)
{
    DataBuffer buffer(wire("05 00 61"));
    Bytes four(4, 9);
    EXPECT_EQ(buffer.readUnsignedInt(), 0u);
    EXPECT_FALSE(buffer.readBytes(four));
    EXPECT_EQ(four, Bytes(4, 9));
    EXPECT_EQ(buffer.getPosition(), 0u);

    // The count says 5 but one byte is left: the text is empty, the count stays consumed and the
    // 61 can still be read.
    EXPECT_EQ(buffer.readString(), "");
    EXPECT_EQ(buffer.getPosition(), 2u) << "only the count is consumed";
    EXPECT_EQ(buffer.readUnsignedWord(), 0);
    EXPECT_EQ(buffer.readByte(), 0x61);
    EXPECT_EQ(buffer.readByte(), 0);
}

TEST(DataBuffer, TextEndsAtAZeroByteOrBetweenCharactersWhenTooLong)
{
    DataBuffer zero(wire("~5 <ab> 00 <cd>"));
    EXPECT_EQ(zero.readString(), "ab");
    EXPECT_EQ(zero.getPosition(), 7u);

    // One byte short of the limit, so only the first of the two UTF-8 bytes of é would fit; the
    // character is left out whole.
    const std::string fits(DataBuffer::kLongestString - 1, 'a');
    DataBuffer buffer;
    buffer.writeString(fits + "é and more");
    buffer.writeByte(42);
    buffer.reset();
    EXPECT_EQ(buffer.readString(), fits);
    EXPECT_EQ(buffer.readByte(), 42);
}

TEST(DataBuffer, SeeksAreClampedAndNeverWrap)
{
    using Limits = std::numeric_limits<std::int64_t>;
    // Distances from position 4 in 10 bytes. 0xFFFFFFFF must not turn into -1, which would give 3,
    // and 4 plus the largest value must not overflow.
    const std::pair<std::int64_t, std::size_t> cases[] = {
        {-3, 1}, {-5, 0}, {3, 7}, {0xFFFFFFFF, 10}, {Limits::max(), 10}, {Limits::min(), 0}};
    DataBuffer buffer(Bytes(10));
    for (const auto& [distance, position] : cases) {
        buffer.seekTo(4);
        buffer.seekBy(distance);
        EXPECT_EQ(buffer.getPosition(), position) << distance;
    }
    buffer.seekTo(20);
    EXPECT_EQ(buffer.getPosition(), 10u);
    buffer.seekTo(-5);
    EXPECT_EQ(buffer.getPosition(), 0u);
}

TEST(Digests, MatchThePublishedValues)
{
    crc32 checksum;
    EXPECT_EQ(checksum.value(), 0u);
    checksum.ProcessCRC(asBytes("1234"));
    checksum.ProcessCRC(asBytes("56789"));
    EXPECT_EQ(checksum.value(), 0xCBF43926);

    SHA1 digest;
    digest.update("abc");
    EXPECT_EQ(digest.final(), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // final() also resets, so a second call gives the digest of empty input and the object can be
    // reused.
    EXPECT_EQ(digest.final(), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
    digest.update("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq");
    EXPECT_EQ(digest.final(), "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
    std::istringstream million(std::string(1'000'000, 'a'));
    digest.update(million);
    EXPECT_EQ(digest.final(), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");

    digest.update(fmt::format("{}1234", build::kIdSalt));
    EXPECT_EQ(hashAccountID("1234"), digest.final());
}

TEST(Cipher, MatchesThePublishedValueAndScramblesAmounts)
{
    Bytes text = wire("<Plaintext>");
    rc4("Key", text);
    EXPECT_EQ(hex(text), "BB F3 16 E8 D9 40 AF 0A D3");

    // Enciphering zeros yields the keystream itself. A default amount reads as its first four
    // bytes, whereas an amount set to 0 reads as 0.
    Bytes keystream(4);
    rc4(build::kValueKey, keystream);
    EXPECT_EQ(ScrambledAmount().get(), DataBuffer(keystream).readUnsignedInt());
    EXPECT_EQ(ScrambledAmount(0).get(), 0u);
    EXPECT_EQ(ScrambledAmount(1'000'000).get(), 1'000'000u);
}

/// An envelope around "123456789", enciphered with `key` unless that is empty.
Bytes envelopeBytes(const std::string& header, std::string_view key)
{
    // The payload is the last nine bytes, so these alone are enciphered; the header and the length
    // stay plain.
    Bytes bytes = wire(header + " #9 <123456789>");
    if (!key.empty())
        rc4(key, std::span(bytes).last(9));
    return bytes;
}

TEST(Envelope, IsKeyedByItsTimestampAsASignedNumber)
{
    // 0xFFFFFFFE is -2 as a signed 32-bit number, and the key is the text "-2", not "4294967294".
    // The bytes 26 39 F4 CB are the checksum CBF43926 of the plain digits.
    setEnvelopeStampSource([] { return EnvelopeStamp{0xFFFFFFFE, "desktop", "1.0"}; });
    MessageContainer envelope;
    envelope.setSessionID(5);
    EXPECT_EQ(envelope.pack(DataBuffer(wire("<123456789>"))).getData(),
              envelopeBytes("<API> 1E #-2 26 39 F4 CB #5 'desktop' '1.0'", "-2"));

    const DataBuffer empty = envelope.pack({});
    EXPECT_EQ(empty.getData(), wire("<API> 1E #-2 #0 #5 'desktop' '1.0' #0"));
    EXPECT_TRUE(MessageContainer(DataBuffer(empty)).isValid());
}

TEST(Envelope, ReadsEveryLayout)
{
    // Version 28 has the two texts, 27 does not; 24 is enciphered, 23 is not. Without a tag the
    // bytes begin with the timestamp and count as version 1.
    const std::tuple<int, const char*, const char*, const char*> cases[] = {{28, "<API> 1C", "'ios' '2'", "77"},
                                                                            {27, "<API> 1B", "", "77"},
                                                                            {24, "<API> 18", "", "77"},
                                                                            {23, "<API> 17", "", ""},
                                                                            {1, "", "", ""}};
    for (const auto& [version, tag, texts, key] : cases) {
        MessageContainer envelope(DataBuffer(envelopeBytes(fmt::format("{} #77 26 39 F4 CB #5 {}", tag, texts), key)));
        ASSERT_TRUE(envelope.isValid()) << version;
        EXPECT_EQ(envelope.getVersionAPI(), version);
        EXPECT_EQ(envelope.getSessionID(), 5u);
        EXPECT_EQ(envelope.getStamp().platformCode, version >= 28 ? "ios" : "");
        EXPECT_EQ(asText(envelope.getData().getData()), "123456789");
    }
}

// The shrinking loop starts one byte short of a complete empty envelope, whose length field would
// need a fourth zero.
TEST(Envelope, RefusesDamage)
{
    LogRecorder log;
    const auto refused = [](const Bytes& bytes) {
        const MessageContainer envelope{DataBuffer(bytes)};
        return envelope.isError() && !envelope.isValid();
    };

    Bytes bytes = envelopeBytes("<API> 1E #77 26 39 F4 CB #5 'ios' '2'", "77");
    bytes.back() ^= 1;
    EXPECT_TRUE(refused(bytes));
    bytes.back() ^= 1;
    bytes.push_back(0);
    EXPECT_TRUE(refused(bytes));
    EXPECT_THAT(log.take(), testing::ElementsAre("Wrong allocation found!"));

    // All zeros, so that what is missing would read the same as what is there.
    for (bytes = wire("<API> 1E #0 #0 #0 '' '' 00 00 00"); !bytes.empty(); bytes.pop_back())
        EXPECT_TRUE(refused(bytes)) << hex(bytes);
    EXPECT_TRUE(refused({}));
    // The text claims 200 bytes with only six left.
    EXPECT_TRUE(refused(wire("<API> 1E #0 #0 #0 ~200 '' #0")));
}

} // namespace
} // namespace simmer::test
