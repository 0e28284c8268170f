/*
 * Walks a node tree and turns it into quads for the Gpu. A visible node passes from visit()
 * through drawClipped() and drawStencilled() to drawWithChildren(), whose call of draw() leads
 * back to drawRegion() or fillFan(). Nodes with a positive global z wait in lifted_ until
 * drawTree() has finished the rest. Clip and stencil depth follow the walk, and each level puts
 * back what it found.
 */
#include "engine/render/Canvas.h"

#include "engine/render/Gpu.h"

namespace simmer {
namespace {

/// The blend function adds a colour and takes away by its alpha, so a colour without alpha is purely added. That way
/// glowing sprites need no draw call of their own.
Vertex::Tint vertexTint(Rgba tint, Blend blend)
{
    // Multiplies the colour by its alpha beforehand: 200 at alpha 128 becomes 200 * 128 / 255 =
    // 100.
    const auto scaled = [&](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * tint.alpha / 255); };
    return {scaled(tint.color.r), scaled(tint.color.g), scaled(tint.color.b),
            blend == Blend::Additive ? std::uint8_t{0} : tint.alpha};
}

} // namespace

Canvas::Canvas(Gpu& gpu, Rect bounds) : gpu_(gpu)
{
    setClip(bounds);
}

void Canvas::drawTree(const Node& root, const Transform& toCanvas)
{
    visit(root, toCanvas);
    while (!lifted_.empty()) {
        // The first of equals wins, so nodes of the same global z keep the order in which they
        // were visited.
        const auto lowest = std::ranges::min_element(lifted_, {}, [](const Lifted& l) { return l.node->globalZ(); });
        // Copied before the erase, and because drawing may add further lifted nodes to the vector.
        const Lifted next = *lowest;
        lifted_.erase(lowest);
        // Skips visit(), which would only put the node aside again. The clips of its ancestors
        // have ended by now, so they do not cut it.
        drawClipped(*next.node, next.toCanvas);
    }
    gpu_.flush();
}

void Canvas::visit(const Node& node, const Transform& parentToCanvas)
{
    if (!node.isVisible())
        return;
    const Transform toCanvas = parentToCanvas * node.transform();
    if (node.globalZ() > 0)
        lifted_.push_back({&node, toCanvas});
    else
        drawClipped(node, toCanvas);
}

void Canvas::drawClipped(const Node& node, const Transform& toCanvas)
{
    const auto region = node.clipRegion();
    if (!region)
        return drawStencilled(node, toCanvas);
    const Rect outer = clip_;
    // Intersecting means that a clip inside another can only narrow it.
    setClip(outer.intersected(toCanvas.apply(*region)));
    drawStencilled(node, toCanvas);
    setClip(outer);
}

void Canvas::drawStencilled(const Node& node, const Transform& toCanvas)
{
    const Node* stencil = node.clipStencil();
    if (!stencil)
        return drawWithChildren(node, toCanvas);
    // A pixel's stencil value counts the clips that it lies inside.
    gpu_.setStencil(Gpu::Stencil::Raise, stencilDepth_);
    // Runs at the outer depth. The children are then tested at one more, so a clip within a clip
    // is tested at depth 2.
    visit(*stencil, toCanvas);
    gpu_.setStencil(Gpu::Stencil::Test, ++stencilDepth_);
    drawWithChildren(node, toCanvas);
    gpu_.setStencil(Gpu::Stencil::Lower, stencilDepth_);
    // The same shape in the same place takes back what the first pass raised, so that siblings
    // drawn later find the old counts.
    visit(*stencil, toCanvas);
    gpu_.setStencil(Gpu::Stencil::Test, --stencilDepth_);
}

void Canvas::drawWithChildren(const Node& node, const Transform& toCanvas)
{
    const auto& children = node.children();
    auto child = children.begin();
    // Relies on children sorted by z: with -1, 0 and 2, the first is drawn beneath the node and
    // the others over it.
    for (; child != children.end() && (*child)->z() < 0; ++child)
        visit(**child, toCanvas);
    node.draw(*this, toCanvas);
    for (; child != children.end(); ++child)
        visit(**child, toCanvas);
}

void Canvas::setClip(Rect clip)
{
    clip_ = clip;
    // Both must change together, since drawRegion() skips pictures by clip_ while the Gpu cuts by
    // the scissor.
    gpu_.setScissor(clip);
}

void Canvas::drawRegion(const TextureRegion& region, const Transform& toCanvas, Rgba tint, Blend blend)
{
    const Rect& area = region.covered;
    if (tint.alpha == 0 || area.width <= 0 || area.height <= 0 || !clip_.intersects(toCanvas.apply(area)))
        return;
    const TextureSlot& slot = gpu_.use(*region.texture);
    const Vec2 topLeft = slot.coordinates(region.pixels.origin());
    // Pixels count downwards, so top() is the picture's lower edge here. The corners below
    // therefore pair the area's bottom with bottomRight.y.
    const Vec2 bottomRight = slot.coordinates({region.pixels.right(), region.pixels.top()});
    const auto color = vertexTint(tint, blend);
    gpu_.add({{toCanvas.apply(area.origin()), {topLeft.x, bottomRight.y}, color},
              {toCanvas.apply(Vec2{area.right(), area.y}), bottomRight, color},
              {toCanvas.apply(Vec2{area.right(), area.top()}), {bottomRight.x, topLeft.y}, color},
              {toCanvas.apply(Vec2{area.x, area.top()}), topLeft, color}});
}

void Canvas::fillFan(std::span<const Vec2> points, const Transform& toCanvas, Rgba color)
{
    if (color.alpha == 0)
        return;
    // The middle of a white pixel leaves the tint as the only colour.
    const Vec2 white = gpu_.use(gpu_.whitePixel()).coordinates({0.5f, 0.5f});
    // Indices past the end repeat the last point. Five points give the quads 0 1 2 3 and 0 3 4 4,
    // the latter with one flat triangle; fewer than three points give none.
    const auto corner = [&](std::size_t index) {
        return Vertex{toCanvas.apply(points[std::min(index, points.size() - 1)]), white,
                      vertexTint(color, Blend::Normal)};
    };
    // A quad is two triangles about its first corner, so it takes two of the fan's.
    for (std::size_t i = 1; i + 1 < points.size(); i += 2)
        gpu_.add({corner(0), corner(i), corner(i + 1), corner(i + 2)});
}

} // namespace simmer
