#pragma once

#include <optional>
#include <string_view>

namespace simmer {

/// In characters.
inline constexpr int kLongestRestaurantName = 16;

/// Whether this byte continues a UTF-8 character.
constexpr bool bytesComparator(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// What to tell the player when a restaurant cannot be called so.
std::optional<const char*> restaurantNameError(std::string_view name);

} // namespace simmer
