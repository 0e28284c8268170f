/*
 * Moves numbers, text and raw bytes in and out of a growing array at one shared position. The
 * writes end in writeBytes(), which overwrites what lies at the position and extends the array
 * only past its end. The seeks clamp, so the position never passes the end and bytesLeft() cannot
 * wrap below zero.
 */
#include "protocol/wire/DataBuffer.h"

#include "base/Text.h"

#include <algorithm>
#include <array>

namespace simmer {
namespace {

template <class Number>
std::array<std::uint8_t, sizeof(Number)> littleEndian(Number value)
{
    // The lowest byte goes first, whatever the byte order of the machine: the word 0x1234 becomes
    // 34 12.
    std::array<std::uint8_t, sizeof(Number)> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
    return bytes;
}

} // namespace

void DataBuffer::writeByte(std::uint8_t value)
{
    writeBytes(littleEndian(value));
}

void DataBuffer::writeWord(std::uint16_t value)
{
    writeBytes(littleEndian(value));
}

void DataBuffer::writeInt(std::uint32_t value)
{
    writeBytes(littleEndian(value));
}

void DataBuffer::writeBytes(ByteView bytes)
{
    if (bytes.size() > bytesLeft())
        bytes_.resize(position_ + bytes.size());
    std::copy(bytes.begin(), bytes.end(), bytes_.data() + position_);
    position_ += bytes.size();
}

void DataBuffer::writeString(std::string_view text)
{
    text = cutAtCharacter(text, kLongestString);
    writeWord(static_cast<std::uint16_t>(text.size()));
    writeBytes(asBytes(text));
}

bool DataBuffer::readBytes(std::span<std::uint8_t> destination)
{
    if (destination.size() > bytesLeft())
        return false;
    std::copy_n(bytes_.data() + position_, destination.size(), destination.begin());
    position_ += destination.size();
    return true;
}

std::string DataBuffer::readString()
{
    const std::size_t length = readUnsignedWord();
    if (length > bytesLeft())
        return {};
    const std::string_view text = asText(unread().first(length));
    // The whole count is stepped over even when a zero byte cuts the text short, so that the next
    // field is read from its start.
    position_ += length;
    return std::string(text.substr(0, text.find('\0')));
}

bool DataBuffer::readTag(std::string_view tag)
{
    if (!asText(unread()).starts_with(tag))
        return false;
    position_ += tag.size();
    return true;
}

void DataBuffer::seekBy(std::int64_t distance)
{
    const auto position = static_cast<std::int64_t>(position_);
    // Clamping the distance first keeps the sum from overflowing: at position 4 of 10 bytes, a
    // distance of 100 becomes 6 and ends at 10.
    seekTo(position + std::clamp(distance, -position, static_cast<std::int64_t>(bytesLeft())));
}

void DataBuffer::seekTo(std::int64_t position)
{
    position_ = static_cast<std::size_t>(std::clamp<std::int64_t>(position, 0, std::ssize(bytes_)));
}

} // namespace simmer
