/*
 * Provides nodes that draw a picture or a plain colour: whole or cropped, stretched in nine
 * slices, as a flat layer, or as a bar filled from the left. Factories look the picture up first,
 * and those that can fail return null, apart from the one that allows an empty sprite. Each node
 * keeps its texture region and works out the geometry anew when drawn, so setters only store state
 * and adjust the size.
 */
#include "engine/Sprite.h"

#include "engine/render/Canvas.h"

#include <array>

namespace simmer {
namespace {

// The least alpha, out of 255, at which a point counts as part of the sprite.
constexpr int kHalfOpaque = 128;

/// Where the three slices begin and end along one side. Ends that do not fit share the length between them.
std::array<float, 4> sliceEdges(float length, float end)
{
    // With length 20 and end 16 the edges become 0, 10, 10, 20, which leaves the middle slice
    // empty.
    end = std::min(end, length / 2);
    return {0, end, length - end, length};
}

} // namespace

Ref<Sprite> Sprite::create(const Picture& picture)
{
    const auto sprite = make<Sprite>();
    return sprite->setPicture(picture) ? sprite : nullptr;
}

Ref<Sprite> Sprite::create(const Picture& picture, Rect part)
{
    auto sprite = create(picture);
    if (sprite)
        sprite->setTextureRect(part);
    return sprite;
}

Ref<Sprite> Sprite::fromTexture(Texture* texture)
{
    if (!texture)
        return nullptr;
    auto sprite = make<Sprite>();
    sprite->show({}, TextureRegion::whole(*texture));
    return sprite;
}

// Ignores a failed lookup, so the caller gets a node that can be given a picture later.
Ref<Sprite> Sprite::createOrEmpty(const Picture& picture)
{
    auto sprite = make<Sprite>();
    sprite->setPicture(picture);
    return sprite;
}

Sprite::Sprite()
{
    Node::setAnchor(anchor::kCenter);
}

// When the lookup fails, the picture shown before stays in place.
bool Sprite::setPicture(const Picture& picture)
{
    const auto region = TextureRegion::find(picture);
    if (region)
        show(picture, *region);
    return region.has_value();
}

void Sprite::show(Picture picture, const TextureRegion& region)
{
    picture_ = std::move(picture);
    // Resets any earlier crop, since the shown part becomes the whole region again.
    whole_ = shown_ = region;
    setSize(region.size);
}

const Picture& Sprite::picture() const
{
    return picture_;
}

Texture* Sprite::texture() const
{
    return whole_.texture;
}

void Sprite::setTextureRect(Rect part)
{
    // Crops from the whole region, not from the part now shown, so repeated calls do not add up.
    shown_ = whole_.cropped(part);
    setSize(shown_.size);
}

void Sprite::setFlippedX(bool flipped)
{
    flippedX_ = flipped;
}

bool Sprite::isFlippedX() const
{
    return flippedX_;
}

void Sprite::setBlend(Blend blend)
{
    blend_ = blend;
}

void Sprite::setGreyed(bool greyed)
{
    greyed_ = greyed;
}

// Maps x to width minus x: in a sprite 50 wide, 10 becomes 40. It is its own inverse, so the same
// transform serves for drawing and for finding the pixel under a point.
Transform Sprite::mirror() const
{
    return flippedX_ ? Transform{{-1, 0}, {0, 1}, {shown_.size.width, 0}} : Transform{};
}

bool Sprite::isOpaqueAt(Vec2 local) const
{
    const Vec2 point = mirror().apply(local);
    const Rect& covered = shown_.covered;
    // The width check also guards the division below.
    if (covered.width <= 0 || !covered.contains(point))
        return false;
    // Local y runs upwards and pixel rows run downwards, so y is measured from the top. With
    // covered at (2, 3) sized 40 x 20 and pixels at (100, 50) sized 80 x 40, the point (12, 18)
    // becomes (10, 5) times 2, which is pixel (120, 60).
    const Vec2 pixel = shown_.pixels.origin() +
                       Vec2{point.x - covered.x, covered.top() - point.y} * (shown_.pixels.width / covered.width);
    // A point on the right or lower edge would land one past the last pixel, so it is pulled back.
    const int alpha = shown_.texture->alphaAt(static_cast<int>(std::min(pixel.x, shown_.pixels.right() - 1)),
                                              static_cast<int>(std::min(pixel.y, shown_.pixels.top() - 1)));
    // Fading counts as well: alpha 200 at opacity 128 comes to about 100 and no longer passes.
    return alpha * displayedOpacity() / 255 >= kHalfOpaque;
}

void Sprite::draw(Canvas& canvas, const Transform& toCanvas) const
{
    // The mirror applies first, in the sprite's own space, so flipping does not move it within its
    // parent.
    const Transform placed = flippedX_ ? toCanvas * mirror() : toCanvas;
    if (greyed_)
        canvas.drawRegion(shown_.greyed(), placed, tint(), blend_);
    else
        canvas.drawRegion(shown_, placed, tint(), blend_);
}

Ref<NineSlice> NineSlice::create(const Picture& picture)
{
    const auto slice = make<NineSlice>();
    return slice->setPicture(picture) ? slice : nullptr;
}

Ref<NineSlice> NineSlice::create(const Picture& picture, Size size)
{
    auto slice = create(picture);
    if (slice)
        slice->setSize(size);
    return slice;
}

NineSlice::NineSlice()
{
    Node::setAnchor(anchor::kCenter);
}

bool NineSlice::setPicture(const Picture& picture)
{
    const auto region = TextureRegion::find(picture);
    if (!region)
        return false;
    picture_ = picture;
    region_ = *region;
    // Only a slice without a size takes the picture's own; one already stretched keeps its size
    // when the picture changes.
    if (size() == Size{})
        setSize(region_.size);
    return true;
}

const Picture& NineSlice::picture() const
{
    return picture_;
}

void NineSlice::setGreyed(bool greyed)
{
    greyed_ = greyed;
}

void NineSlice::draw(Canvas& canvas, const Transform& toCanvas) const
{
    const TextureRegion region = greyed_ ? region_.greyed() : region_;
    // The corners are a third of the picture, rounded to whole units: 48 x 30 gives 16 x 10.
    const Size corner{std::round(region.size.width / 3), std::round(region.size.height / 3)};
    // Columns count from the left and rows from the top.
    const auto fromX = sliceEdges(region.size.width, corner.width);
    const auto fromY = sliceEdges(region.size.height, corner.height);
    // Uses the source's corner size, so corners keep their scale while the middle takes up the
    // rest. At width 100 with corners of 16 the edges are 0, 16, 84, 100, and a middle 16 wide is
    // stretched 4.25 times.
    const auto toX = sliceEdges(width(), corner.width);
    const auto toY = sliceEdges(height(), corner.height);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect part{fromX[column], fromY[row], fromX[column + 1] - fromX[column], fromY[row + 1] - fromY[row]};
            // Rounding can leave slices empty, as in a picture 1 unit wide, and the stretch below
            // divides by their size.
            if (part.width <= 0 || part.height <= 0)
                continue;
            // Rows count downwards but the node's y runs upwards, so a slice's origin is its lower
            // edge measured from the height.
            const Transform stretch{{(toX[column + 1] - toX[column]) / part.width, 0},
                                    {0, (toY[row + 1] - toY[row]) / part.height},
                                    {toX[column], height() - toY[row + 1]}};
            canvas.drawRegion(region.cropped(part), toCanvas * stretch, tint());
        }
    }
}

Ref<ColorLayer> ColorLayer::create(Rgba color, Size size)
{
    return make<ColorLayer>(color, size);
}

ColorLayer::ColorLayer(Rgba color, Size size)
{
    setColor(color.color);
    // Alpha goes into the node's opacity, so later opacity changes replace it instead of
    // multiplying with it.
    Node::setOpacity(color.alpha);
    Node::setSize(size);
}

void ColorLayer::draw(Canvas& canvas, const Transform& toCanvas) const
{
    const Vec2 corners[] = {{0, 0}, {width(), 0}, {width(), height()}, {0, height()}};
    canvas.fillFan(corners, toCanvas, tint());
}

Ref<ProgressBar> ProgressBar::create(const Picture& picture)
{
    const auto region = TextureRegion::find(picture);
    return region ? make<ProgressBar>(*region) : nullptr;
}

ProgressBar::ProgressBar(TextureRegion region) : region_(std::move(region))
{
    Node::setAnchor(anchor::kCenter);
    Node::setSize(region_.size);
}

void ProgressBar::setPercentage(float percentage)
{
    // Limits to 0 to 100; NaN fails the comparison and becomes 0.
    percentage_ = percentage > 0 ? std::min(percentage, 100.f) : 0;
}

float ProgressBar::percentage() const
{
    return percentage_;
}

void ProgressBar::draw(Canvas& canvas, const Transform& toCanvas) const
{
    const auto [width, height] = region_.size;
    // Cuts the picture instead of squeezing it: 200 wide at 25 percent shows the left 50 units.
    // The node's own size stays that of the full bar.
    canvas.drawRegion(region_.cropped({0, 0, width * percentage_ / 100, height}), toCanvas, tint());
}

} // namespace simmer
