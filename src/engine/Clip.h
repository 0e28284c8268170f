#pragma once

#include "engine/Node.h"

namespace simmer {

/// Draws its children only where the stencil draws. The stencil lives in this node's space but is no child.
class StencilClip : public Node {
public:
    static Ref<StencilClip> create(Node* stencil);
    explicit StencilClip(Node* stencil);

    const Node* clipStencil() const override;

private:
    Ref<Node> stencil_;
};

/// Draws its children only inside a rectangle of its own space. Touches are not clipped.
class RectClip : public Node {
public:
    static Ref<RectClip> create(Rect region);

    void setRegion(Rect region);
    std::optional<Rect> clipRegion() const override;

private:
    Rect region_;
};

} // namespace simmer
