#pragma once

#include "engine/Node.h"

namespace simmer {

/// Draws its children only where the stencil draws. The stencil lives in this node's space but is no child.
class StencilClip : public Node {
public:
    static Ref<StencilClip> create(Node* stencil);

    void setInverted(bool inverted);
};

/// Draws its children only inside a rectangle of its own space. Touches are not clipped.
class RectClip : public Node {
public:
    static Ref<RectClip> create(Rect region);

    void setRegion(Rect region);
};

} // namespace simmer
