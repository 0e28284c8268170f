#pragma once

#include "engine/Texture.h"

#include <memory>

namespace simmer {

struct Font;

struct Glyph {
    /// `covered` counts from the pen, which runs along the top of the line. A blank has no texture.
    TextureRegion picture;
    float advance = 0;
};

/// One font at one size. All measures are in design units.
class Typeface {
public:
    /// Loaded once and kept for good. Null, with a log line, when the file is missing or damaged.
    static Typeface* find(const Font& font);

    virtual ~Typeface() = default;

    /// Null when the font has none for that character.
    virtual const Glyph* glyph(char32_t character) = 0;
    virtual float kerning(char32_t left, char32_t right) const = 0;
    virtual float lineHeight() const = 0;
};

std::unique_ptr<Typeface> loadBitmapFont(const std::string& path);
std::unique_ptr<Typeface> loadOutlineFont(const std::string& path, float size);

} // namespace simmer
