/*
 * Reads a ".fnt" text description into tables of glyphs and kernings, and hands out the font only
 * if read accepts the file. read goes line by line and needs the page line before any char line,
 * because addGlyph checks each glyph against the picture. Glyph rectangles within the picture stay
 * in its pixels, while the measures used for layout are multiplied by unit_ into design units.
 */
#include "engine/Stage.h"
#include "engine/text/Typeface.h"

#include <charconv>
#include <map>
#include <sstream>
#include <unordered_map>

namespace simmer {
namespace {

/// A line of a ".fnt" file, such as `char id=65 x=2 y=2 …`.
class FontLine {
public:
    explicit FontLine(std::string_view text) : text_(text) {}

    bool is(std::string_view kind) const { return text_.substr(0, text_.find(' ')) == kind; }

    std::string_view word(std::string_view key) const
    {
        // The leading space keeps a key from matching the tail of a longer one.
        const std::string start = " " + std::string(key) + "=";
        const std::size_t at = text_.find(start);
        if (at == std::string_view::npos)
            return {};
        const std::string_view rest = text_.substr(at + start.size());
        // Quotes allow spaces in a value, as in file="my font.png".
        return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1) : rest.substr(0, rest.find(' '));
    }

    float number(std::string_view key) const { return parsed<float>(key); }
    char32_t character(std::string_view key) const { return parsed<std::uint32_t>(key); }

private:
    template <class Number>
    Number parsed(std::string_view key) const
    {
        // A missing key gives an empty range, which from_chars refuses, leaving the 0. Infinite
        // and NaN values, which it can parse as floats, become 0 too.
        const std::string_view digits = word(key);
        Number value = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return std::isfinite(value) ? value : 0;
    }

    std::string_view text_;
};

class BitmapFont : public Typeface {
public:
    bool read(const std::filesystem::path& path)
    {
        std::istringstream lines{std::string(asText(readFile(path).value_or(Bytes())))};
        float announced = 0;
        for (std::string text; std::getline(lines, text);) {
            const FontLine line(text);
            if (line.is("common"))
                lineHeight_ = line.number("lineHeight") * unit_;
            else if (line.is("page"))
                page_ = textures::load(path.parent_path() / line.word("file"));
            else if (line.is("chars"))
                announced = line.number("count");
            else if (line.is("kerning"))
                kernings_[{line.character("first"), line.character("second")}] = line.number("amount") * unit_;
            else if (line.is("char") && !addGlyph(line))
                return false;
        }
        // As a sheet, the picture may share the store's page even when its area is above the usual
        // limit.
        if (page_)
            page_->markAsSheet();
        // A file that is absent or cut short fails here, with no line height, no glyphs or fewer
        // than announced.
        return lineHeight_ > 0 && !glyphs_.empty() && static_cast<float>(glyphs_.size()) >= announced;
    }

    const Glyph* glyph(char32_t character) override
    {
        const auto found = glyphs_.find(character);
        return found != glyphs_.end() ? &found->second : nullptr;
    }

    float kerning(char32_t left, char32_t right) const override
    {
        const auto found = kernings_.find({left, right});
        return found != kernings_.end() ? found->second : 0;
    }

    float lineHeight() const override { return lineHeight_; }

private:
    bool addGlyph(const FontLine& line)
    {
        const Rect pixels{line.number("x"), line.number("y"), line.number("width"), line.number("height")};
        if (!page_ || Rect::of({}, page_->pixelSize()).intersected(pixels) != pixels)
            return false;
        // The file measures yoffset downwards from the line's top, while y runs upwards here: with
        // yoffset 10 and height 20 the glyph's lower edge is at -30.
        const Vec2 corner{line.number("xoffset"), -line.number("yoffset") - pixels.height};
        glyphs_[line.character("id")] = {{page_, pixels, Rect::of(corner * unit_, pixels.size() * unit_)},
                                         line.number("xadvance") * unit_};
        return true;
    }

    float unit_ = 1 / Stage::get().contentScale();
    float lineHeight_ = 0;
    Ref<Texture> page_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    // An ordered map, as std::pair has no std::hash.
    std::map<std::pair<char32_t, char32_t>, float> kernings_;
};

} // namespace

std::unique_ptr<Typeface> loadBitmapFont(const std::string& path)
{
    auto font = std::make_unique<BitmapFont>();
    return font->read(path) ? std::move(font) : nullptr;
}

} // namespace simmer
