#pragma once

#include "protocol/wire/DataBuffer.h"

#include <algorithm>

/// What every writer of a player record shares. docs/formats.md has the layout.
namespace simmer::record {

/// No tag, no lengths, and nothing after the objects.
inline constexpr std::uint8_t kLegacyVersion = 0;
/// The first version with goals, and with parameters in its objects.
inline constexpr std::uint8_t kGoalsVersion = 2;
inline constexpr std::uint8_t kCurrentVersion = 2;

/// The grid is written whole, whatever the size of the restaurant.
inline constexpr int kGridWidth = 23;
inline constexpr int kGridHeight = 26;

/// Appends a length and that many bytes.
inline void writeSection(DataBuffer& output, const DataBuffer& section)
{
    output.writeInt(static_cast<std::uint32_t>(section.getSize()));
    output.writeBytes(section.getData());
}

/// The next `length` bytes, or as many as there are, in a buffer of their own so that nothing reads past their end.
inline DataBuffer take(DataBuffer& input, std::size_t length)
{
    DataBuffer taken(input.unread().first(std::min(length, input.bytesLeft())));
    input.seekBy(static_cast<std::int64_t>(taken.getSize()));
    return taken;
}

inline DataBuffer readSection(DataBuffer& input)
{
    return take(input, input.readUnsignedInt());
}

} // namespace simmer::record
