#include "engine/Label.h"

#include "engine/render/Canvas.h"
#include "engine/text/TextLayout.h"

namespace simmer {
namespace {

constexpr float kDiagonal = 0.7071f;
constexpr Vec2 kAllAround[] = {{1, 0},  {kDiagonal, kDiagonal},   {0, 1},  {-kDiagonal, kDiagonal},
                               {-1, 0}, {-kDiagonal, -kDiagonal}, {0, -1}, {kDiagonal, -kDiagonal}};

} // namespace

Ref<Label> Label::create(const Font& font, const std::string& text, Align align, float wrapWidth)
{
    return make<Label>(font, text, align, wrapWidth);
}

Label::Label(const Font& font, std::string text, Align align, float wrapWidth)
    : typeface_(Typeface::find(font)), text_(std::move(text)), style_{.align = align, .wrapWidth = wrapWidth},
      layout_(std::make_unique<TextLayout>())
{
    Node::setAnchor(anchor::kCenter);
    relayout();
}

Label::~Label() = default;

void Label::relayout()
{
    *layout_ = typeface_ ? TextLayout::of(text_, *typeface_, style_) : TextLayout{.size = style_.box};
    Node::setSize(layout_->size);
}

void Label::setText(const std::string& text)
{
    if (text == text_)
        return;
    text_ = text;
    relayout();
}

const std::string& Label::text() const
{
    return text_;
}

void Label::setAlign(Align align, VerticalAlign vertical)
{
    style_.align = align;
    style_.verticalAlign = vertical;
    relayout();
}

void Label::setWrapWidth(float width)
{
    style_.wrapWidth = width;
    relayout();
}

void Label::setBox(Size box)
{
    style_.box = box;
    relayout();
}

void Label::setShrinkToFit(bool shrink)
{
    style_.shrinks = shrink;
    relayout();
}

void Label::setCutAtBox(bool cut)
{
    style_.cuts = cut;
    relayout();
}

void Label::setLineSpacing(float spacing)
{
    style_.lineSpacing = spacing;
    relayout();
}

void Label::setOutline(Rgba color, float thickness)
{
    outlineColor_ = color;
    outline_ = thickness;
}

void Label::setShadow(Rgba color, Vec2 offset)
{
    shadowColor_ = color;
    shadowOffset_ = offset;
}

int Label::lineCount() const
{
    return layout_->lineCount;
}

float Label::lineHeight() const
{
    return typeface_ ? typeface_->lineHeight() : 0;
}

float Label::endOfText() const
{
    return layout_->end * layout_->scale;
}

void Label::draw(Canvas& canvas, const Transform& toCanvas) const
{
    const float scale = layout_->scale;
    Transform fromTopLeft = toCanvas * Transform{{scale, 0}, {0, scale}, {0, layout_->size.height}};
    // Text that starts between two pixels is blurred all over.
    fromTopLeft.origin = {std::round(fromTopLeft.origin.x), std::round(fromTopLeft.origin.y)};

    const auto write = [&](Vec2 shift, Rgba color) {
        if (color.alpha == 0)
            return;
        Transform atPen = fromTopLeft;
        for (const auto& [glyph, pen] : layout_->glyphs) {
            atPen.origin = fromTopLeft.apply(pen + shift);
            canvas.drawRegion(glyph->picture, atPen, color);
        }
    };
    write(shadowOffset_, faded(shadowColor_, displayedOpacity()));
    if (outline_ > 0)
        for (const Vec2 direction : kAllAround)
            write(direction * outline_, faded(outlineColor_, displayedOpacity()));
    write({}, tint());
}

} // namespace simmer
