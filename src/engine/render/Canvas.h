#pragma once

#include "engine/Sprite.h"

#include <span>
#include <vector>

namespace simmer {

class Gpu;

inline Rgba faded(Rgba color, std::uint8_t opacity)
{
    return {color.color, static_cast<std::uint8_t>(color.alpha * opacity / 255)};
}

/// What nodes draw on, for one picture. Its space is the target's pixels, from the lower left.
class Canvas {
public:
    /// Nothing is drawn outside `bounds`.
    Canvas(Gpu& gpu, Rect bounds);

    /// `toCanvas` takes the space in which `root` is placed to the canvas.
    void drawTree(const Node& root, const Transform& toCanvas);

    /// `toCanvas` takes the picture's space, which starts at its lower left, to the canvas.
    void drawRegion(const TextureRegion& region, const Transform& toCanvas, Rgba tint, Blend blend = Blend::Normal);
    void fillFan(std::span<const Vec2> points, const Transform& toCanvas, Rgba color);

private:
    struct Lifted {
        const Node* node;
        Transform toCanvas;
    };

    void visit(const Node& node, const Transform& parentToCanvas);
    void drawClipped(const Node& node, const Transform& toCanvas);
    void drawStencilled(const Node& node, const Transform& toCanvas);
    void drawWithChildren(const Node& node, const Transform& toCanvas);
    void setClip(Rect clip);

    Gpu& gpu_;
    Rect clip_;
    int stencilDepth_ = 0;
    std::vector<Lifted> lifted_;
};

} // namespace simmer
