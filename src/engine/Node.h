#pragma once

#include "base/Ref.h"
#include "engine/Action.h"
#include "engine/Geometry.h"
#include "engine/Touch.h"

#include <string>
#include <vector>

namespace simmer {

class Scene;

/// An element of the scene graph. A child's position counts from the lower-left corner of its parent's content.
class Node : public Counted {
public:
    static constexpr int kNoTag = -1;

    static Ref<Node> create();
    Node();
    ~Node() override;

    // The tree. All adding and removing goes through the parent's two virtuals.

    /// Without `z` the child keeps its own. A null child is ignored.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void removeChild(Node* child, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    /// Clean-up stops the actions and updates of the whole subtree.
    void removeFromParent(bool cleanup = true);
    Node* parent() const;
    /// In drawing order: by z, then in the order of adding. Copy it before a walk that changes the tree.
    const std::vector<Ref<Node>>& children() const;
    Node* childWithTag(int tag) const;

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

    int tag() const;
    void setTag(int tag);
    int z() const;
    void setZ(int z);
    /// Above 0, the node is drawn over everything with a lower global z.
    void setGlobalZ(float z);

    // Placement. Scale and rotation (clockwise degrees) act about the anchor.

    virtual Vec2 position() const;
    virtual void setPosition(Vec2 position);
    virtual Size size() const;
    virtual void setSize(Size size);
    float width() const { return size().width; }
    float height() const { return size().height; }
    Size scaledSize() const { return {width() * scaleX(), height() * scaleY()}; }
    Vec2 anchor() const;
    virtual void setAnchor(Vec2 anchor);
    float scaleX() const;
    float scaleY() const;
    float scale() const { return scaleX(); }
    void setScale(float scale);
    void setScale(float x, float y);
    float rotation() const;
    void setRotation(float degrees);

    /// The node's rectangle in its parent's space.
    Rect boundingBox() const;
    Vec2 toWorld(Vec2 local) const;
    Vec2 toLocal(Vec2 world) const;

    // Look. Colour and opacity reach the children only where cascading is on.

    bool isVisible() const;
    void setVisible(bool visible);
    /// Visible itself and through all its ancestors.
    bool isShown() const;
    Color color() const;
    void setColor(Color color);
    Color displayedColor() const;
    std::uint8_t opacity() const;
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t displayedOpacity() const;
    void setCascadeColor(bool on);
    void setCascadeOpacity(bool on);

    // Time. Updates and actions wait until the node is in the running scene, and run for invisible nodes too.

    bool isRunning() const;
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

    /// Overrides call the base, which enters or exits the children.
    virtual void onEnter();
    virtual void onExit();

protected:
    virtual void attachChild(Node& child, int z);
    virtual void detachChild(Node& child, bool cleanup);
    virtual void onDisplayedColorChanged();
};

/// The root of a tree; as large as the design size.
class Scene : public Node {
public:
    static Ref<Scene> create();
    Scene();
};

} // namespace simmer
