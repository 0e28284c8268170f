#pragma once

#include "engine/Node.h"

#include <functional>

namespace simmer {

/// A node that answers touches inside its own rectangle, one finger at a time. Hidden or disabled it takes none; a
/// release outside cancels. Colour and opacity cascade.
class Widget : public Node {
public:
    using TouchHandler = std::function<void(Widget& sender, TouchPhase phase)>;

    Widget();

    void setTouchHandler(TouchHandler handler);
    bool hasTouchHandler() const { return static_cast<bool>(handler_); }
    /// Disabled, it also looks so, and the widgets inside it take no touches either.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    /// Off, it lets touches through without looking any different.
    void setTouchEnabled(bool enabled);
    void setSwallowsTouches(bool swallows);
    bool swallowsTouches() const { return swallows_; }

    /// The finger that the handler is being told about.
    const Touch& touch() const { return touch_; }
    /// Whether it would take a finger at this point of the world, were nothing in front of it.
    bool takesTouchAt(Vec2 location) const;

    void onExit() override;

protected:
    bool isHeld() const { return held_; }
    /// Held, with the finger still over it.
    bool isPressed() const { return held_ && fingerInside_; }
    /// Shown and enabled, itself and through its ancestors.
    bool isUsable() const;
    /// For widgets that are dragged: they also hear of presses on their descendants.
    void followDescendants();

    virtual bool contains(Vec2 local) const;
    /// Runs before the handler.
    virtual void onTouch(TouchPhase) {}
    /// Enabled or pressed has changed.
    virtual void onStateChanged() {}

private:
    void listen();
    bool begin(const Touch& touch);
    void follow(TouchPhase phase, const Touch& touch);
    void report(TouchPhase phase);

    TouchHandler handler_;
    Touch touch_;
    bool enabled_ = true;
    bool touchEnabled_ = true;
    bool swallows_ = true;
    bool followsDescendants_ = false;
    bool held_ = false;
    bool fingerInside_ = false;
};

} // namespace simmer
