#pragma once

#include "engine/Node.h"

#include <string>

namespace simmer {

class Typeface;
struct TextLayout;

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// A bitmap font (".fnt", which has its own size), a ".ttf" file, or the name of a system font, for which a
/// packaged font stands in so that text measures the same on every machine.
struct Font {
    Font(std::string name, float size = 0) : name(std::move(name)), size(size) {}
    Font(const char* name, float size = 0) : name(name), size(size) {}

    std::string name;
    float size;
};

/// How a label's text is broken into lines and placed.
struct TextFormat {
    Align align = Align::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    float wrapWidth = 0;
    Size box;
    float lineSpacing = 0;
    bool shrinks = false;
    bool cuts = false;
};

/// Text, anchored at its centre. Its unscaled size is valid as soon as the text is set; widths are unscaled too.
class Label : public Node {
public:
    /// Never null: with a missing font the label keeps its text and draws nothing.
    static Ref<Label> create(const Font& font, const std::string& text, Align align = Align::Left, float wrapWidth = 0);
    Label(const Font& font, std::string text, Align align = Align::Left, float wrapWidth = 0);
    ~Label() override;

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
    /// Leaves out what is wider than the box, in place of wrapping it.
    void setCutAtBox(bool cut);
    /// Added between the lines.
    void setLineSpacing(float spacing);
    /// The node's colour is the text's; outline and shadow keep their own, and add nothing to the size.
    void setOutline(Rgba color, float thickness);
    void setShadow(Rgba color, Vec2 offset);
    int lineCount() const;
    float lineHeight() const;
    /// The x at which the last line ends, for a caret.
    float endOfText() const;

    void draw(Canvas& canvas, const Transform& toCanvas) const override;

private:
    void relayout();

    Typeface* typeface_;
    std::string text_;
    TextFormat style_;
    std::unique_ptr<TextLayout> layout_;
    Rgba outlineColor_;
    float outline_ = 0;
    Rgba shadowColor_{kBlack, 0};
    Vec2 shadowOffset_;
};

} // namespace simmer
