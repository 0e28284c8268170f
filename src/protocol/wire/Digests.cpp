/*
 * Computes CRC-32 and SHA-1 incrementally, so input may come in pieces of any size. SHA1 gathers
 * bytes in pending_ and folds each full block of 64 into state_. final() feeds its padding through
 * the same update(), so the last block needs no path of its own.
 */
#include "protocol/wire/Digests.h"

#include "base/BuildSettings.h"

#include <fmt/format.h>

#include <bit>
#include <istream>
#include <iterator>

namespace simmer {
namespace {

constexpr std::uint32_t kCrcPolynomial = 0xEDB88320;
// Stands in for the inversions before the first byte and after the last, so the running value is always the result.
constexpr std::uint32_t kCrcInversion = 0xD202EF8D;

// Entry i is what eight single-bit steps make of i. For 128, seven shifts bring the bit down to 1,
// and the eighth step gives the polynomial itself, 0xEDB88320.
constexpr auto kCrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < table.size(); ++i) {
        table[i] = i;
        for (int bit = 0; bit < 8; ++bit)
            table[i] = (table[i] >> 1) ^ (table[i] & 1 ? kCrcPolynomial : 0);
    }
    return table;
}();

constexpr std::size_t kBlockSize = 64;
constexpr std::size_t kLengthSize = 8;
constexpr std::size_t kRounds = 80;

std::uint32_t roundTerm(std::size_t round, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    switch (round / 20) {
    case 0:
        return ((b & c) | (~b & d)) + 0x5A827999;
    case 1:
        return (b ^ c ^ d) + 0x6ED9EBA1;
    case 2:
        return ((b & c) | (b & d) | (c & d)) + 0x8F1BBCDC;
    default:
        return (b ^ c ^ d) + 0xCA62C1D6;
    }
}

} // namespace

// The table is linear under XOR, so inverting the index only adds entry 255, which is 0x2D02EF8D.
// With 0xFF000000 for the zeros that the shift brings in, that makes the 0xD202EF8D applied at
// each byte.
void crc32::ProcessCRC(ByteView bytes)
{
    std::uint32_t value = value_;
    for (const std::uint8_t byte : bytes)
        value = (value >> 8) ^ kCrcInversion ^ kCrcTable[(value ^ byte) & 0xFF];
    value_ = value;
}

void SHA1::update(std::string_view text)
{
    for (const char byte : text) {
        pending_ += byte;
        if (pending_.size() == kBlockSize)
            transformPending();
    }
}

void SHA1::update(std::istream& stream)
{
    update(std::string(std::istreambuf_iterator<char>(stream), {}));
}

std::string SHA1::final()
{
    // Counted before the padding goes in, because update() changes both blocks_ and pending_.
    const std::uint64_t bits = (blocks_ * kBlockSize + pending_.size()) * 8;
    std::string padding = "\x80";
    // Fills up to the end of a block, allowing for the 8 bytes of length: 55 pending bytes need no
    // zeros, while 56 need 63 and spill into a second block.
    while ((pending_.size() + padding.size() + kLengthSize) % kBlockSize != 0)
        padding += '\0';
    for (int shift = 56; shift >= 0; shift -= 8)
        padding += static_cast<char>(bits >> shift);
    update(padding);

    std::string digest = fmt::format("{:08x}", fmt::join(state_, ""));
    *this = {};
    return digest;
}

void SHA1::transformPending()
{
    std::array<std::uint32_t, kRounds> words{};
    // Words are big-endian. The cast keeps a negative char from sign-extending over the bytes
    // already shifted in.
    for (std::size_t i = 0; i < kBlockSize; ++i)
        words[i / 4] = words[i / 4] << 8 | static_cast<std::uint8_t>(pending_[i]);
    for (std::size_t i = kBlockSize / 4; i < kRounds; ++i)
        words[i] = std::rotl(words[i - 3] ^ words[i - 8] ^ words[i - 14] ^ words[i - 16], 1);

    auto work = state_;
    for (std::size_t round = 0; round < kRounds; ++round) {
        const auto [a, b, c, d, e] = work;
        work = {std::rotl(a, 5) + roundTerm(round, b, c, d) + e + words[round], a, std::rotl(b, 30), c, d};
    }
    for (std::size_t i = 0; i < state_.size(); ++i)
        state_[i] += work[i];

    pending_.clear();
    ++blocks_;
}

std::string hashAccountID(std::string_view accountID)
{
    SHA1 digest;
    digest.update(build::kIdSalt);
    digest.update(accountID);
    return digest.final();
}

} // namespace simmer
