#pragma once

#include "engine/Label.h"
#include "engine/text/Typeface.h"

namespace simmer {

/// A text broken into lines and placed in a label's space.
struct TextLayout {
    struct Placed {
        const Glyph* glyph;
        /// From the label's top left, before `scale`.
        Vec2 pen;
    };

    static TextLayout of(std::string_view text, Typeface& typeface, const TextFormat& style);

    std::vector<Placed> glyphs;
    Size size;
    /// The pen's x after the last letter, before `scale`.
    float end = 0;
    int lineCount = 0;
    /// Below 1 when the text had to shrink.
    float scale = 1;
};

} // namespace simmer
