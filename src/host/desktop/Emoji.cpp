#include "host/desktop/Emoji.h"

#include "base/Text.h"

#include <algorithm>

namespace simmer {

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

constexpr Range kEmoji[] = {
    {0x20E3, 0x20E3},   // keycap
    {0x231A, 0x231B},   // watch, hourglass
    {0x2328, 0x2328},   // keyboard
    {0x23CF, 0x23CF},   // eject
    {0x23E9, 0x23FA},   // player controls, clocks
    {0x25FB, 0x25FE},   // squares
    {0x2600, 0x27BF},   // symbols, dingbats
    {0x2934, 0x2935},   // curved arrows
    {0x2B05, 0x2B07},   // thick arrows
    {0x2B1B, 0x2B1C},   // large squares
    {0x2B50, 0x2B55},   // star, ring
    {0xFE0E, 0xFE0F},   // presentation selectors
    {0x1F000, 0x1FAFF}, // pictographs, flags, skin tones
    {0xE0020, 0xE007F}, // tags of regional flags
};

constexpr char32_t kJoiner = 0x200D;

bool isEmoji(char32_t character)
{
    return std::ranges::any_of(kEmoji,
                               [=](Range range) { return character >= range.first && character <= range.last; });
}

} // namespace

std::string withoutEmoji(std::string_view text)
{
    std::u32string kept;
    bool inEmoji = false;
    for (const char32_t character : decodeUtf8(text)) {
        // Between letters the joiner is part of the spelling.
        inEmoji = isEmoji(character) || (inEmoji && character == kJoiner);
        if (!inEmoji)
            kept += character;
    }
    return encodeUtf8(kept);
}

} // namespace simmer
