#pragma once

#include "engine/Node.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace simmer {

class OverlayAnchorHolder;

/// A node high up in the scene that follows a point of another node, so that what it carries is drawn over the room
/// and keeps its size while the room is scrolled and zoomed.
class OverlayAnchor : public Node {
public:
    static constexpr int kZ = 998;

    /// Adds itself to the target's scene. Null when the target is no OverlayAnchorHolder or is in no scene.
    static Ref<OverlayAnchor> create(Node* target);
    explicit OverlayAnchor(Node* target);
    ~OverlayAnchor() override;

    /// The point that is followed, in the target's own space.
    Vec2 position() const override { return offset_; }
    void setPosition(Vec2 offset) override;

    void update(float dt) override;
    /// Leaves the holder and the scene.
    void detach();

private:
    OverlayAnchorHolder* holder() const;
    void followTarget();

    Weak<Node> target_;
    Vec2 offset_;
};

/// A second base for nodes that carry named anchors. The scene owns the anchors; they go when their holder does.
class OverlayAnchorHolder {
public:
    using RemovedCallback = std::function<void(OverlayAnchorHolder*)>;

    virtual ~OverlayAnchorHolder();

    OverlayAnchor* findOverlay(std::string_view name) const;
    /// The anchor of that name, made when there is none. Null while this node is in no scene.
    OverlayAnchor* ensureOverlay(std::string_view name);
    void detachOverlay(std::string_view name);

    /// Runs when this holder is destroyed.
    void setRemovedCallback(RemovedCallback callback) { removedCallback_ = std::move(callback); }

private:
    friend class OverlayAnchor;

    void forget(const OverlayAnchor* anchor);

    std::map<std::string, OverlayAnchor*, std::less<>> anchors_;
    RemovedCallback removedCallback_;
};

} // namespace simmer
