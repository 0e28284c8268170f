#pragma once

#include "base/Ref.h"
#include "engine/Action.h"
#include "engine/Geometry.h"
#include "engine/Touch.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace simmer {

class Canvas;
class Scene;
struct Job;

/// An element of the scene graph. A child's position counts from the lower-left corner of its parent's content.
class Node : public Counted {
public:
    static constexpr int kNoTag = -1;

    static Ref<Node> create();
    Node();
    ~Node() override;

    // The tree. All adding and removing goes through the parent's two virtuals.

    /// Without `z` the child keeps its own. A null child is ignored; one that has a parent moves here.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    /// A removed node stays valid to the end of the frame, so any handler may remove any node.
    void removeChild(Node* child, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    /// Clean-up stops the actions and updates of the whole subtree.
    void removeFromParent(bool cleanup = true);
    Node* parent() const { return parent_; }
    /// In drawing order: by z, then in the order of adding. Copy it before a walk that changes the tree.
    const std::vector<Ref<Node>>& children() const;

    /// This node or its nearest ancestor of that kind.
    template <class T>
    T* nearest()
    {
        for (Node* node = this; node; node = node->parent())
            if (auto* found = dynamic_cast<T*>(node))
                return found;
        return nullptr;
    }
    Scene* scene();

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    int z() const { return z_; }
    void setZ(int z);
    /// Above 0, the node and its children are drawn over everything with a lower global z, and unclipped.
    void setGlobalZ(float z) { globalZ_ = z; }
    float globalZ() const { return globalZ_; }

    // Placement. Scale and rotation (clockwise degrees) act about the anchor.

    virtual Vec2 position() const;
    virtual void setPosition(Vec2 position);
    void setX(float x) { setPosition({x, position().y}); }
    void setY(float y) { setPosition({position().x, y}); }
    virtual Size size() const;
    virtual void setSize(Size size);
    float width() const { return size().width; }
    float height() const { return size().height; }
    Size scaledSize() const { return {width() * scaleX(), height() * scaleY()}; }
    Vec2 anchor() const { return anchor_; }
    virtual void setAnchor(Vec2 anchor);
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    float scale() const { return scaleX(); }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float x, float y) { scale_ = {x, y}; }
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    /// The node's rectangle in its parent's space.
    Rect boundingBox() const;
    Vec2 toWorld(Vec2 local) const;
    Vec2 toLocal(Vec2 world) const;
    /// From this node's space to its parent's. It uses the stored position and size, whatever overrides report.
    Transform transform() const;
    Transform worldTransform() const;

    // Look. Colour and opacity reach the children only where cascading is on.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Visible itself and through all its ancestors.
    bool isShown() const;
    Color color() const { return color_; }
    void setColor(Color color);
    Color displayedColor() const { return displayed_.color; }
    std::uint8_t opacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t displayedOpacity() const { return displayed_.alpha; }
    virtual void setCascadeColor(bool on);
    void setCascadeOpacity(bool on);

    // Time. Updates and actions wait until the node is in the running scene, and run for invisible nodes too.

    bool isRunning() const { return running_; }
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    void runAction(const Action& action, int tag = kNoTag);
    void stopActions(int tag);
    void stopAllActions();
    int runningActionCount() const;

    // Touch. A listener hears only while its node is in the running scene; an empty one removes it.

    void setTouchListener(TouchListener listener);
    void setMultiTouchListener(MultiTouchListener listener);
    /// Null without one. Shared, so that a listener may replace itself while it runs.
    std::shared_ptr<const TouchListener> touchListener() const { return touchListener_; }
    std::shared_ptr<const MultiTouchListener> multiTouchListener() const { return multiTouchListener_; }
    /// No control at or below a muted node answers, though their listeners still claim and swallow touches.
    void setTouchesMuted(bool muted) { touchesMuted_ = muted; }
    bool touchesMuted() const { return touchesMuted_; }
    /// This node and all below it, hidden ones too, in the reverse of the drawing order.
    std::vector<Ref<Node>> frontToBack();

    // Drawing. These must not change the tree.

    /// Draws the node itself. `toCanvas` takes its own space to the canvas.
    virtual void draw(Canvas& canvas, const Transform& toCanvas) const;
    /// A rectangle of the node's own space outside which nothing of it or its children is drawn.
    virtual std::optional<Rect> clipRegion() const;
    /// A node whose shape limits the drawing in the same way.
    virtual const Node* clipStencil() const;

    /// Overrides call the base, which enters or exits the children.
    virtual void onEnter();
    virtual void onExit();

protected:
    virtual void attachChild(Node& child, int z);
    virtual void detachChild(Node& child, bool cleanup);
    virtual void onDisplayedColorChanged();
    /// The colour and opacity to draw with.
    Rgba tint() const { return displayed_; }

private:
    void enterChild(Node& child);
    static void exitChild(Node& child);
    void cleanUp();
    void refreshDisplayedColor();
    void refreshDisplayedOpacity();

    Vec2 position_;
    Size size_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float globalZ_ = 0;
    int z_ = 0;
    int tag_ = kNoTag;
    std::uint64_t arrival_ = 0;

    Color color_;
    std::uint8_t opacity_ = 255;
    Rgba displayed_;
    bool visible_ = true;
    bool cascadesColor_ = false;
    bool cascadesOpacity_ = false;
    bool running_ = false;
    bool exiting_ = false;
    bool touchesMuted_ = false;

    Node* parent_ = nullptr;
    mutable bool childrenSorted_ = true;
    mutable std::vector<Ref<Node>> children_;

    std::shared_ptr<Job> update_;
    std::vector<std::shared_ptr<Job>> actions_;
    std::shared_ptr<const TouchListener> touchListener_;
    std::shared_ptr<const MultiTouchListener> multiTouchListener_;
};

/// The root of a tree; as large as the design size.
class Scene : public Node {
public:
    static Ref<Scene> create();
    Scene();
};

} // namespace simmer
