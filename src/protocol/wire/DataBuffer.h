#pragma once

#include "base/Files.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace simmer {

/// Packed little-endian data with one position for both writing and reading. A read that finds too few bytes gives
/// zero and leaves the position alone.
class DataBuffer {
public:
    static constexpr std::size_t kLongestString = 0xFFFF;

    DataBuffer() = default;
    explicit DataBuffer(Bytes bytes) : bytes_(std::move(bytes)) {}
    explicit DataBuffer(ByteView bytes) : bytes_(bytes.begin(), bytes.end()) {}

    const Bytes& getData() const { return bytes_; }
    Bytes takeData() && { return std::move(bytes_); }
    std::size_t getSize() const { return bytes_.size(); }
    std::size_t getPosition() const { return position_; }

    /// The bytes from the position to the end.
    ByteView unread() const { return ByteView(bytes_).subspan(position_); }
    std::size_t bytesLeft() const { return bytes_.size() - position_; }

    void writeByte(std::uint8_t value);
    void writeWord(std::uint16_t value);
    /// Signed values convert and come back through readInt().
    void writeInt(std::uint32_t value);
    void writeBytes(ByteView bytes);
    /// A 16-bit count and the text, cut between characters when the count cannot hold its length.
    void writeString(std::string_view text);

    std::uint8_t readByte() { return readNumber<std::uint8_t>(); }
    std::uint16_t readUnsignedWord() { return readNumber<std::uint16_t>(); }
    std::uint32_t readUnsignedInt() { return readNumber<std::uint32_t>(); }
    std::int32_t readInt() { return static_cast<std::int32_t>(readUnsignedInt()); }
    /// Fills all of `destination`, or nothing.
    bool readBytes(std::span<std::uint8_t> destination);
    /// The text up to its first zero byte. When it runs past the end only its count is consumed, and it is empty.
    std::string readString();
    /// Steps over `tag` if that is what comes next.
    bool readTag(std::string_view tag);

    /// Both keep the position between the start and the end.
    void seekBy(std::int64_t distance);
    void seekTo(std::int64_t position);
    void reset() { position_ = 0; }

    /// Calls `readEntry` up to `count` times, and no more once it consumes nothing. Every count that came with the data
    /// is walked this way, so that a false one costs no more than the bytes behind it.
    template <class ReadEntry>
    void repeat(std::uint32_t count, ReadEntry readEntry)
    {
        for (; count > 0 && bytesLeft() > 0; --count) {
            const std::size_t start = position_;
            readEntry();
            if (position_ == start)
                break;
        }
    }

private:
    template <class Number>
    Number readNumber()
    {
        if (bytesLeft() < sizeof(Number))
            return 0;
        const std::uint8_t* bytes = bytes_.data() + position_;
        position_ += sizeof(Number);
        std::uint32_t value = bytes[0];
        if constexpr (sizeof(Number) >= 2)
            value |= std::uint32_t{bytes[1]} << 8;
        if constexpr (sizeof(Number) == 4)
            value |= std::uint32_t{bytes[2]} << 16 | std::uint32_t{bytes[3]} << 24;
        return static_cast<Number>(value);
    }

    Bytes bytes_;
    std::size_t position_ = 0;
};

} // namespace simmer
