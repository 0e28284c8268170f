/*
 * Turns raw touches into presses by one finger at a time. begin() decides whether to take a touch
 * and holds the finger, follow() passes on its moves until it ends or is cancelled, and report()
 * tells the subclass and then the handler. held_ ties them together: while it is false, follow()
 * drops what comes.
 */
#include "engine/widgets/Widget.h"

#include "engine/Input.h"

namespace simmer {

Widget::Widget()
{
    setCascadeColor(true);
    setCascadeOpacity(true);
    listen();
}

void Widget::listen()
{
    // The two flags are copied here, so a change to either needs a new listen(); enabled_ and
    // touchEnabled_ are read at each touch and need none.
    setTouchListener({
        .began = [this](const Touch& touch) { return begin(touch); },
        .moved = [this](const Touch& touch) { follow(TouchPhase::Moved, touch); },
        .ended = [this](const Touch& touch) { follow(TouchPhase::Ended, touch); },
        .cancelled = [this](const Touch& touch) { follow(TouchPhase::Cancelled, touch); },
        .swallows = swallows_,
        .followsDescendants = followsDescendants_,
    });
}

void Widget::setTouchHandler(TouchHandler handler)
{
    handler_ = std::move(handler);
}

void Widget::setEnabled(bool enabled)
{
    if (std::exchange(enabled_, enabled) != enabled)
        onStateChanged();
}

void Widget::setTouchEnabled(bool enabled)
{
    touchEnabled_ = enabled;
}

void Widget::setSwallowsTouches(bool swallows)
{
    swallows_ = swallows;
    listen();
}

void Widget::followDescendants()
{
    followsDescendants_ = true;
    listen();
}

bool Widget::isUsable() const
{
    for (const Node* node = this; node; node = node->parent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (!node->isVisible() || (widget && !widget->enabled_))
            return false;
    }
    return true;
}

bool Widget::contains(Vec2 local) const
{
    return width() > 0 && height() > 0 && Rect::of({}, size()).contains(local);
}

bool Widget::takesTouchAt(Vec2 location) const
{
    return touchEnabled_ && contains(toLocal(location)) && isUsable() && !input::isClippedAt(*this, location);
}

void Widget::onExit()
{
    // Only onStateChanged() hears of a press that ends this way: neither onTouch() nor the handler
    // gets a Cancelled.
    if (std::exchange(held_, false))
        onStateChanged();
    Node::onExit();
}

bool Widget::begin(const Touch& touch)
{
    if (!takesTouchAt(touch.location))
        return false;
    // A second finger, or one on a muted widget, is taken but not answered.
    if (!held_ && !input::isMuted(*this)) {
        touch_ = touch;
        held_ = fingerInside_ = true;
        report(TouchPhase::Began);
    }
    return true;
}

void Widget::follow(TouchPhase phase, const Touch& touch)
{
    if (!held_ || touch.id != touch_.id)
        return;
    touch_ = touch;
    fingerInside_ = takesTouchAt(touch.location);
    if (!touchEnabled_ || !isUsable() || (phase == TouchPhase::Ended && !fingerInside_))
        phase = TouchPhase::Cancelled;
    // Set before the report, so on Ended and Cancelled isPressed() is already false. A move off
    // the widget stays Moved and keeps the hold, so the finger can slide back.
    held_ = phase == TouchPhase::Moved;
    report(phase);
}

void Widget::report(TouchPhase phase)
{
    onStateChanged();
    onTouch(phase);
    // Called through a copy, since the handler may set another one.
    if (const TouchHandler handler = handler_)
        handler(*this, phase);
}

} // namespace simmer
