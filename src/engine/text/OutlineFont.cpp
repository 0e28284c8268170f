/*
 * Turns a scalable font file into a Typeface through FreeType. loadOutlineFont checks the size,
 * opens and sizes the face, then hands it over to an OutlineFont, which owns it from there. A
 * glyph is rendered into a texture of its own when it is first asked for, and then kept in
 * glyphs_. Measures leave the class in design units, snapped to half units.
 */
#include "engine/text/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <unordered_map>

namespace simmer {
namespace {

/// Glyphs have two pixels to a design unit in either art set, so that text measures the same in both.
constexpr float kDensity = 2;
/// The library counts in 64ths of a pixel.
constexpr float kUnitsPerStep = 1 / (64 * kDensity);
constexpr float kLargestSize = 256;

using Face = std::unique_ptr<FT_FaceRec, decltype(&FT_Done_Face)>;

struct Library {
    Library() { FT_Init_FreeType(&handle); }
    FT_Library handle = nullptr;
};

/// Puts `units` on the grid of the glyphs' pixels.
float snapped(float units)
{
    return std::round(units * kDensity) / kDensity;
}

/// White, inside a clear pixel so that its edges fade out when it is filtered.
Image glyphImage(const FT_Bitmap& bitmap)
{
    const int width = static_cast<int>(bitmap.width);
    const int height = static_cast<int>(bitmap.rows);
    Image image = Image::filled(width + 2, height + 2, {kWhite, 0});
    // Bitmap pixel (x, y) lands on (x + 1, y + 1), and only the last channel is written, so the
    // colour stays white.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.pixels[((y + 1) * image.width + x + 2) * Image::kChannels - 1] = bitmap.buffer[y * bitmap.pitch + x];
    return image;
}

class OutlineFont : public Typeface {
public:
    OutlineFont(Face face, float size) : face_(std::move(face))
    {
        const float scale = size / static_cast<float>(face_->units_per_EM);
        const float ascent = static_cast<float>(face_->ascender) * scale;
        // The descender is negative below the baseline, so subtracting it adds height. With 1900
        // and -500 at 2048 units per em, size 20 gives a line of 23 and an ascent of 19.
        const float extent = ascent - static_cast<float>(face_->descender) * scale;
        lineHeight_ = std::max(std::round(extent), 1.f);
        ascent_ = std::round(ascent);
    }

    const Glyph* glyph(char32_t character) override
    {
        const FT_UInt index = FT_Get_Char_Index(face_.get(), character);
        if (index == 0)
            return nullptr;
        // Characters that share an index share an entry. A rehash does not move the entries, so
        // pointers handed out earlier stay good.
        const auto [entry, isNew] = glyphs_.try_emplace(index);
        if (isNew)
            entry->second = render(index);
        return &entry->second;
    }

    float kerning(char32_t left, char32_t right) const override
    {
        FT_Vector shift{};
        FT_Get_Kerning(face_.get(), FT_Get_Char_Index(face_.get(), left), FT_Get_Char_Index(face_.get(), right),
                       FT_KERNING_UNFITTED, &shift);
        return snapped(static_cast<float>(shift.x) * kUnitsPerStep);
    }

    float lineHeight() const override { return lineHeight_; }

private:
    Glyph render(FT_UInt index)
    {
        if (FT_Load_Glyph(face_.get(), index, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0)
            return {};
        const FT_GlyphSlotRec& slot = *face_->glyph;
        Glyph glyph{.advance = snapped(static_cast<float>(slot.advance.x) * kUnitsPerStep)};
        // Blanks and oversized glyphs keep their advance but get no texture.
        if (slot.bitmap.width == 0 || std::max(slot.bitmap.width, slot.bitmap.rows) > Image::kLargestSide / 2)
            return glyph;
        const auto texture = Texture::create(glyphImage(slot.bitmap));
        const Size pixels = texture->pixelSize();
        // The 1 accounts for the clear margin. A bitmap_top of 30 and a height of 32 put the lower
        // edge at -1 pixel, or -0.5 units; an ascent_ of 18 then moves it to -18.5 below the
        // line's top.
        const Vec2 corner{static_cast<float>(slot.bitmap_left - 1),
                          static_cast<float>(slot.bitmap_top + 1) - pixels.height};
        glyph.picture = {texture, Rect::of({}, pixels),
                         Rect::of(corner / kDensity - Vec2{0, ascent_}, pixels * (1 / kDensity))};
        return glyph;
    }

    Face face_;
    float lineHeight_ = 0;
    float ascent_ = 0;
    std::unordered_map<FT_UInt, Glyph> glyphs_;
};

} // namespace

std::unique_ptr<Typeface> loadOutlineFont(const std::string& path, float size)
{
    FT_Face opened = nullptr;
    // Written as a negation so that NaN is turned away too.
    if (!(size > 0 && size <= kLargestSize) || FT_New_Face(immortal<Library>().handle, path.c_str(), 0, &opened) != 0)
        return nullptr;
    // From here on each return without a font closes the face.
    Face face(opened, FT_Done_Face);
    // Size 20 becomes 2560 steps, which is 40 pixels to the em.
    if (!FT_IS_SCALABLE(opened) || FT_Set_Char_Size(opened, 0, std::lround(size / kUnitsPerStep), 0, 0) != 0)
        return nullptr;
    return std::make_unique<OutlineFont>(std::move(face), size);
}

} // namespace simmer
