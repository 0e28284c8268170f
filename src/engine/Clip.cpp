/*
 * Gives the two clip nodes their shape: one hands out the stencil node it holds, the other a
 * rectangle that can be replaced later through setRegion().
 */
#include "engine/Clip.h"

namespace simmer {

Ref<StencilClip> StencilClip::create(Node* stencil)
{
    return make<StencilClip>(stencil);
}

StencilClip::StencilClip(Node* stencil) : stencil_(stencil) {}

const Node* StencilClip::clipStencil() const
{
    return stencil_;
}

Ref<RectClip> RectClip::create(Rect region)
{
    auto clip = make<RectClip>();
    clip->setRegion(region);
    return clip;
}

void RectClip::setRegion(Rect region)
{
    region_ = region;
}

std::optional<Rect> RectClip::clipRegion() const
{
    return region_;
}

} // namespace simmer
