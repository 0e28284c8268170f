/*
 * Maps a finger's place along the width to a whole number; size, maximum and touch changes all go
 * through setValue(), which clamps the value and moves the knob, and only a touch calls the change
 * handler.
 */
#include "engine/widgets/Slider.h"

#include "engine/Sprite.h"

namespace simmer {

Ref<Slider> Slider::create(const Picture& track, const Picture& knob, Size size)
{
    return make<Slider>(track, knob, size);
}

Slider::Slider(const Picture& track, const Picture& knob, Size size)
    : track_(NineSlice::create(track)), knob_(Sprite::createOrEmpty(knob))
{
    setAnchor(anchor::kCenter);
    addChild(track_);
    addChild(knob_);
    Slider::setSize(size);
}

void Slider::setMaximum(int maximum)
{
    maximum_ = std::max(maximum, 0);
    setValue(value_);
}

void Slider::setValue(int value)
{
    value_ = std::clamp(value, 0, maximum_);
    const float fraction = maximum_ > 0 ? static_cast<float>(value_) / static_cast<float>(maximum_) : 0;
    knob_->setPosition({width() * fraction, height() / 2});
}

void Slider::setChangeHandler(std::function<void(int)> handler)
{
    changeHandler_ = std::move(handler);
}

void Slider::setSize(Size size)
{
    Widget::setSize(size);
    if (track_) {
        track_->setSize(size);
        track_->setPosition(size.center());
    }
    setValue(value_);
}

bool Slider::contains(Vec2 local) const
{
    return Widget::contains(local) || knob_->boundingBox().contains(local);
}

void Slider::onTouch(TouchPhase phase)
{
    // A cancelled touch keeps the value reached so far; without a width the division below has no
    // meaning.
    if (phase == TouchPhase::Cancelled || width() <= 0)
        return;
    const double fraction = std::clamp(toLocal(touch().location).x / width(), 0.0f, 1.0f);
    const int before = value_;
    // With width 200 and maximum 10, x = 133 gives 6.65, so 7, and the knob snaps to x = 140.
    setValue(static_cast<int>(std::lround(fraction * maximum_)));
    // The copy lets the handler replace itself while it runs.
    if (const auto handler = changeHandler_; handler && value_ != before)
        handler(value_);
}

} // namespace simmer
