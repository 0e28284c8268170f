/*
 * Turns a text into placed glyphs. TextLayout::of has spell look up glyphs and kerning, and
 * breakLines divide the letters into lines. While a word is split or the text is too tall, and the
 * style allows it, the scale goes down and the lines are broken anew. At last the lines are
 * aligned in the box and a pen walks along them. Lines are views into the letters, so these have
 * to outlive them.
 */
#include "engine/text/TextLayout.h"

#include "base/Text.h"

#include <limits>

namespace simmer {
namespace {

constexpr float kNoLimit = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.96f;
// Tested before a step is taken, so the scale can end just below it: 40 steps reach about 0.195.
constexpr float kSmallestScale = 0.2f;

struct Letter {
    char32_t character;
    /// Null for a line break.
    const Glyph* glyph;
    /// Against the letter before it.
    float kerning;
};

using Line = std::span<const Letter>;

struct Paragraphs {
    std::vector<Line> lines;
    Size size;
    bool splitsAWord = false;
};

/// Control characters, joiners, direction marks and variation selectors.
bool takesNoRoom(char32_t c)
{
    return c < U' ' || (c >= 0x200b && c <= 0x200f) || (c >= 0xfe00 && c <= 0xfe0f) || c == 0xfeff;
}

std::vector<Letter> spell(std::string_view text, Typeface& typeface)
{
    std::vector<Letter> letters;
    for (char32_t character : decodeUtf8(text)) {
        if (character == U'\t')
            character = U' ';
        // takesNoRoom holds for the line feed as well, so no glyph is looked up for it. A carriage
        // return is dropped there, and CR LF makes one break.
        if (character == U'\n')
            letters.push_back({character, nullptr, 0});
        if (takesNoRoom(character))
            continue;
        const Glyph* glyph = typeface.glyph(character);
        // The character changes along with the glyph, so that kerning on both sides is the
        // question mark's. If the font lacks that too, the letter is left out.
        if (!glyph)
            glyph = typeface.glyph(character = U'?');
        if (glyph)
            letters.push_back(
                {character, glyph, letters.empty() ? 0 : typeface.kerning(letters.back().character, character)});
    }
    return letters;
}

float widthOf(Line line)
{
    // Cancels the first letter's kerning, which refers to a letter before this line.
    float width = line.empty() ? 0 : -line.front().kerning;
    for (const Letter& letter : line)
        width += letter.kerning + letter.glyph->advance;
    return width;
}

/// How many letters fit into `limit`; at least one, if there is any.
std::size_t fitting(Line line, float limit)
{
    float width = 0;
    for (std::size_t count = 0; count < line.size(); ++count) {
        width += (count > 0 ? line[count].kerning : 0) + line[count].glyph->advance;
        // The first letter is taken even when it is too wide, or wrap would never get on.
        if (width > limit && count > 0)
            return count;
    }
    return line.size();
}

bool isBlank(const Letter& letter)
{
    return letter.character == U' ';
}

/// Breaks at blanks, which the break swallows, and inside a word only when it is wider than a whole line.
void wrap(Line rest, float limit, Paragraphs& result)
{
    // Runs once even for an empty paragraph, which keeps blank lines in the text.
    do {
        const std::size_t most = fitting(rest, limit);
        std::size_t end = most;
        if (most < rest.size()) {
            // Goes back to the first blank of a run. With letters 10 wide and a limit of 45, "to
            // be or" fits 4 letters and end drops from 4 to 2, leaving "to". At a limit of 50 the
            // blank at 5 passes at once, leaving "to be".
            while (end > 0 && !(isBlank(rest[end]) && !isBlank(rest[end - 1])))
                --end;
            result.splitsAWord |= end == 0;
            end = end == 0 ? most : end;
        }
        result.lines.push_back(rest.first(end));
        rest = {std::find_if_not(rest.begin() + static_cast<std::ptrdiff_t>(end), rest.end(), isBlank), rest.end()};
    } while (!rest.empty());
}

Paragraphs breakLines(Line letters, float limit, float lineHeight, const TextFormat& style)
{
    Paragraphs result;
    if (letters.empty())
        return result;
    // The end is checked before stepping over the line feed, so a text that ends in one gets an
    // empty last line.
    for (auto start = letters.begin();; ++start) {
        const auto end = std::ranges::find(start, letters.end(), U'\n', &Letter::character);
        const Line paragraph(start, end);
        if (style.cuts)
            result.lines.push_back(paragraph.first(fitting(paragraph, limit)));
        else
            wrap(paragraph, limit, result);
        start = end;
        if (start == letters.end())
            break;
    }
    for (const Line line : result.lines)
        result.size.width = std::max(result.size.width, widthOf(line));
    // No spacing follows the last line: 3 lines of 20 with a spacing of 5 make 70.
    result.size.height = static_cast<float>(result.lines.size()) * (lineHeight + style.lineSpacing) - style.lineSpacing;
    return result;
}

/// The share of the spare room that goes before the text, in whole units to keep the glyphs sharp.
float lead(float spare, bool isCentered, bool isAtEnd)
{
    return isAtEnd ? spare : isCentered ? std::floor(spare / 2) : 0;
}

} // namespace

TextLayout TextLayout::of(std::string_view text, Typeface& typeface, const TextFormat& style)
{
    const auto letters = spell(text, typeface);
    const float lineHeight = typeface.lineHeight();
    const Size box = style.box;
    const float widthLimit = box.width > 0 ? box.width : style.wrapWidth > 0 ? style.wrapWidth : kNoLimit;
    const float heightLimit = box.height > 0 ? box.height : kNoLimit;

    TextLayout layout;
    Paragraphs broken = breakLines(letters, widthLimit, lineHeight, style);
    while (style.shrinks && layout.scale > kSmallestScale &&
           (broken.splitsAWord || broken.size.height * layout.scale > heightLimit)) {
        layout.scale *= kShrinkStep;
        // Letters are measured at full size, so the limit grows instead: 100 at scale 0.5 becomes
        // 200.
        broken = breakLines(letters, widthLimit / layout.scale, lineHeight, style);
    }
    layout.lineCount = static_cast<int>(broken.lines.size());
    layout.size = {box.width > 0 ? box.width : broken.size.width * layout.scale,
                   box.height > 0 ? box.height : broken.size.height * layout.scale};

    const Size room = layout.size * (1 / layout.scale);
    float y = -lead(room.height - broken.size.height, style.verticalAlign == VerticalAlign::Center,
                    style.verticalAlign == VerticalAlign::Bottom);
    const auto startOf = [&](Line line) {
        return lead(room.width - widthOf(line), style.align == Align::Center, style.align == Align::Right);
    };
    // Holds for a text without lines; otherwise each line overwrites it, and the last one counts.
    layout.end = startOf({});
    for (const Line line : broken.lines) {
        float x = startOf(line);
        for (const Letter& letter : line) {
            x += &letter == line.data() ? 0 : letter.kerning;
            if (!isBlank(letter))
                layout.glyphs.push_back({letter.glyph, {x, y}});
            x += letter.glyph->advance;
        }
        layout.end = x;
        y -= lineHeight + style.lineSpacing;
    }
    return layout;
}

} // namespace simmer
