/*
 * Slides a knob that carries two pictures between the ends of the switch and fades one picture
 * into the other. A tap on the blocker covering the switch flips the state and then calls back.
 * Resizing puts the knob in place for the current state at once.
 */
#include "ui/widgets/Switcher.h"

namespace simmer {
namespace {

constexpr float kSlideSeconds = 0.15f;

void showPicture(Sprite* picture, bool shown, bool animated)
{
    const std::uint8_t opacity = shown ? 255 : 0;
    // A fade still running would go on changing the opacity after the new state is set.
    picture->stopAllActions();
    picture->setZ(shown ? 1 : 0);
    if (animated)
        picture->runAction(act::fadeTo(kSlideSeconds, opacity));
    else
        picture->setOpacity(opacity);
}

} // namespace

Ref<Switcher> Switcher::create(Size size, const Picture& on, const Picture& off, ChangeCallback callback)
{
    return make<Switcher>(size, on, off, std::move(callback));
}

Switcher::Switcher(Size size, const Picture& on, const Picture& off, ChangeCallback callback)
    : callback_(std::move(callback)), knob_(place(this, Node::create())), onPicture_(addPicture(knob_, on)),
      offPicture_(addPicture(knob_, off))
{
    Node::setAnchor(anchor::kCenter);
    simmer::onTap(
        addTouchBlocker(this, size, {}, anchor::kBottomLeft), [this] { onTap(); }, Click::Silent);
    setSize(size);
}

void Switcher::setSwitcherState(bool on, bool animated)
{
    on_ = on;
    // The knob stays half a picture away from the edge: at a width of 100 with pictures 40 wide it
    // rests at 80 when on and at 20 when off.
    const Vec2 rest{on ? width() - onPicture_->width() / 2 : offPicture_->width() / 2, height() / 2};
    knob_->stopAllActions();
    if (animated)
        knob_->runAction(act::moveTo(kSlideSeconds, rest));
    else
        knob_->setPosition(rest);
    showPicture(onPicture_, on, animated);
    showPicture(offPicture_, !on, animated);
}

void Switcher::setSize(Size size)
{
    Node::setSize(size);
    setSwitcherState(on_, false);
}

void Switcher::onTap()
{
    setSwitcherState(!on_, true);
    if (callback_)
        callback_(this, on_);
}

} // namespace simmer
