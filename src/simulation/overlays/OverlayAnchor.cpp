/*
 * Pins nodes in the scene to points on other nodes by converting the followed point through world
 * space into the anchor's parent on every update. Anchor and holder know each other without owning
 * each other: the anchor has a weak reference, the holder plain pointers. Whichever goes first
 * must therefore undo the link, the anchor through forget() and the holder by removing its
 * anchors.
 */
#include "simulation/overlays/OverlayAnchor.h"

#include "base/Log.h"

namespace simmer {

Ref<OverlayAnchor> OverlayAnchor::create(Node* target)
{
    if (!dynamic_cast<OverlayAnchorHolder*>(target) || !target->scene())
        return nullptr;
    auto anchor = make<OverlayAnchor>(target);
    target->scene()->addChild(anchor, kZ);
    // Places the anchor at once, so it does not wait at a default position for its first update.
    anchor->followTarget();
    return anchor;
}

OverlayAnchor::OverlayAnchor(Node* target) : target_(target)
{
    scheduleUpdate();
}

OverlayAnchor::~OverlayAnchor()
{
    if (OverlayAnchorHolder* owner = holder())
        owner->forget(this);
}

void OverlayAnchor::setPosition(Vec2 offset)
{
    offset_ = offset;
    followTarget();
}

void OverlayAnchor::update(float)
{
    followTarget();
}

// Clearing the target after forget() leaves the destructor with no holder to notify. Removal from
// the parent comes last, because it may release the last reference to this anchor.
void OverlayAnchor::detach()
{
    if (OverlayAnchorHolder* owner = holder())
        owner->forget(this);
    else
        logLine("Error!");
    target_ = nullptr;
    removeFromParent();
}

OverlayAnchorHolder* OverlayAnchor::holder() const
{
    return dynamic_cast<OverlayAnchorHolder*>(target_.get());
}

void OverlayAnchor::followTarget()
{
    // Our own objects are in no scene while a neighbour's restaurant is shown.
    const bool onStage = target_ && target_->scene() && parent();
    setVisible(onStage);
    if (onStage)
        Node::setPosition(parent()->toLocal(target_->toWorld(offset_)));
}

OverlayAnchorHolder::~OverlayAnchorHolder()
{
    // The map is emptied first, so a forget() from a dying anchor cannot erase entries from the
    // container being walked.
    for (const auto& [name, anchor] : std::exchange(anchors_, {}))
        anchor->removeFromParent();
    if (removedCallback_)
        removedCallback_(this);
}

OverlayAnchor* OverlayAnchorHolder::findOverlay(std::string_view name) const
{
    const auto found = anchors_.find(name);
    return found == anchors_.end() ? nullptr : found->second;
}

OverlayAnchor* OverlayAnchorHolder::ensureOverlay(std::string_view name)
{
    if (OverlayAnchor* existing = findOverlay(name))
        return existing;
    const auto anchor = OverlayAnchor::create(dynamic_cast<Node*>(this));
    // A failed creation is not stored, so a later call tries again.
    if (anchor)
        anchors_.emplace(name, anchor);
    return anchor;
}

void OverlayAnchorHolder::detachOverlay(std::string_view name)
{
    if (OverlayAnchor* anchor = findOverlay(name))
        anchor->detach();
}

void OverlayAnchorHolder::forget(const OverlayAnchor* anchor)
{
    std::erase_if(anchors_, [anchor](const auto& entry) { return entry.second == anchor; });
}

} // namespace simmer
