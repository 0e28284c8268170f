#pragma once

#include "engine/Node.h"

#include <string>

namespace simmer {

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// A bitmap font (".fnt", which has its own size), a ".ttf" file, or the name of a system font.
struct Font {
    Font(std::string name, float size = 0) : name(std::move(name)), size(size) {}
    Font(const char* name, float size = 0) : name(name), size(size) {}

    std::string name;
    float size;
};

/// Text, anchored at its centre. Its unscaled size is valid as soon as the text is set; widths are unscaled too.
class Label : public Node {
public:
    /// Never null: with a missing font the label keeps its text and draws nothing.
    static Ref<Label> create(const Font& font, const std::string& text, Align align = Align::Left, float wrapWidth = 0);

    /// Cheap when the text is the same.
    void setText(const std::string& text);
    const std::string& text() const;
    void setAlign(Align align, VerticalAlign vertical = VerticalAlign::Top);
    /// Wraps at this width, while the label is only as wide as its longest line. 0 does not wrap.
    void setWrapWidth(float width);
    /// Gives the label this size and wraps inside it; a side of 0 follows the text.
    void setBox(Size box);
    /// Makes the text smaller until it fits its box.
    void setShrinkToFit(bool shrink);
    void setOutline(Rgba color, float thickness);
    void setShadow(Rgba color, Vec2 offset);
    int lineCount() const;
    float lineHeight() const;
};

} // namespace simmer
