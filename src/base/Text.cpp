/*
 * Repairs, converts and shortens UTF-8 text. Decoding repairs its input first, because the
 * unchecked conversion after it does not look for malformed sequences.
 */
#include "base/Text.h"

#include <utf8cpp/utf8.h>

#include <iterator>

namespace simmer {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

std::string validUtf8(std::string_view text)
{
    std::string valid;
    utf8::unchecked::replace_invalid(text.begin(), text.end(), std::back_inserter(valid), kReplacement);
    return valid;
}

std::u32string decodeUtf8(std::string_view text)
{
    const std::string valid = validUtf8(text);
    std::u32string characters;
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(characters));
    return characters;
}

std::string encodeUtf8(std::u32string_view characters)
{
    std::string text;
    utf8::unchecked::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
    return text;
}

std::string_view cutAtCharacter(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    // The byte just after the cut decides: while it continues a character, the cut moves back. For
    // "aéb" and 2 bytes, text[2] is the second byte of "é", so the cut moves to 1 and leaves "a".
    while (maxBytes > 0 && isContinuation(text[maxBytes]))
        --maxBytes;
    return text.substr(0, maxBytes);
}

} // namespace simmer
