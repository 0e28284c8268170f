#pragma once

#include <string>
#include <string_view>

namespace simmer {

/// `text` with every malformed sequence replaced by U+FFFD.
std::string validUtf8(std::string_view text);

/// The characters of `text`; malformed sequences become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

/// At most the first `maxBytes` bytes, never ending inside a character.
std::string_view cutAtCharacter(std::string_view text, std::size_t maxBytes);

} // namespace simmer
