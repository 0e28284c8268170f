/*
 * Moves a content node behind a clipped window along one axis. Touches drag it directly, while
 * update does the rest each frame: it measures the finger's speed during a drag, advances a timed
 * glide, or lets the content coast and spring back. Movement along the axis goes mostly through
 * moveTo, which tells the scroll handler. Offsets run from lowestOffset() up to 0, and only
 * dragging or coasting with bounce leaves that range.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/Input.h"

namespace simmer {
namespace {

/// How far a finger may wander, in the world, and still press a child.
constexpr float kTapSlack = 10;
/// How much of the finger's movement the content follows beyond an end.
constexpr float kOverpull = 0.5f;
constexpr float kWheelStep = 48;
constexpr float kWheelSeconds = 0.12f;

// Rates of exponential decay, a second.
constexpr float kSpeedMemoryRate = 25;
constexpr float kFrictionRate = 3.5f;
constexpr float kOvershootBrakeRate = 30;
constexpr float kSpringRate = 12;

constexpr float kRestingSpeed = 15;
constexpr float kRestingDistance = 0.5f;

// The share left after dt seconds. Two short frames multiply to the same share as one long one, so
// motion does not depend on the frame rate. Friction of 3.5 leaves about 3% of the speed after a
// second.
float decay(float rate, float dt)
{
    return std::exp(-rate * dt);
}

} // namespace

Ref<Panel> Panel::create(Size size)
{
    return make<Panel>(size);
}

Panel::Panel(Size size)
{
    Widget::setSize(size);
    setTouchEnabled(false);
}

Ref<ScrollView> ScrollView::create(Size size, Direction direction)
{
    return make<ScrollView>(size, direction);
}

ScrollView::ScrollView(Size size, Direction direction) : Panel(size), direction_(direction), content_(Node::create())
{
    setTouchEnabled(true);
    followDescendants();
    content_->setSize(size);
    content_->setCascadeColor(true);
    content_->setCascadeOpacity(true);
    addChild(content_);
}

void ScrollView::attachChild(Node& child, int z)
{
    // Only the content node becomes a direct child, so content_ has to be set before the
    // constructor adds it.
    if (&child == content_)
        Panel::attachChild(child, z);
    else
        content_->addChild(&child, z);
}

void ScrollView::detachChild(Node& child, bool cleanup)
{
    content_->removeChild(&child, cleanup);
}

void ScrollView::removeAllChildren(bool cleanup)
{
    content_->removeAllChildren(cleanup);
}

std::optional<Rect> ScrollView::clipRegion() const
{
    return Rect::of({}, size());
}

void ScrollView::setSize(Size size)
{
    const float growth = size.height - height();
    Panel::setSize(size);
    // Keeps the top edge in place: when a view of 100 on content of 300 grows to 120, the top
    // offset goes from -200 to -180. The next call then fits extent and offset to the new size.
    content_->setPosition(contentPosition() + Vec2{0, growth});
    setContentExtent(contentExtent());
}

void ScrollView::setContentExtent(Size extent)
{
    extent = {std::max(extent.width, width()), std::max(extent.height, height())};
    // Taken before the content is resized. In a view of 100, content growing from 300 to 400 moves
    // the top offset from -200 to -300, so the offset and a running glide both shift down by 100.
    const float growth = extent.height - contentExtent().height;
    content_->setSize(extent);
    // Across the axis the content rests at the top, or the left.
    const Vec2 position = contentPosition();
    content_->setPosition(isVertical() ? Vec2{0, position.y} : Vec2{position.x, height() - extent.height});
    const float shift = isVertical() ? growth : 0;
    if (glide_) {
        glide_->from -= shift;
        glide_->to = withinRange(glide_->to - shift);
    }
    moveTo(withinRange(offset() - shift));
}

void ScrollView::setContentPosition(Vec2 position)
{
    scrollTo(position);
}

void ScrollView::setScrollHandler(std::function<void()> handler)
{
    scrollHandler_ = std::move(handler);
}

float ScrollView::lowestOffset() const
{
    const Size extent = contentExtent();
    return std::min(0.0f, along({width() - extent.width, height() - extent.height}));
}

float ScrollView::withinRange(float offset) const
{
    // NaN would pass through clamp unchanged.
    return std::isnan(offset) ? 0 : std::clamp(offset, lowestOffset(), 0.0f);
}

void ScrollView::moveTo(float offset)
{
    const Vec2 old = contentPosition();
    const Vec2 position = isVertical() ? Vec2{old.x, offset} : Vec2{offset, old.y};
    if (position == old)
        return;
    content_->setPosition(position);
    // Called through a copy, so the handler may replace itself.
    if (const auto handler = scrollHandler_)
        handler();
}

void ScrollView::glideTo(float offset, float seconds, bool slowing)
{
    speed_ = 0;
    glide_.reset();
    // Any earlier glide or coasting has ended by now. A jump does not call onArrival.
    if (seconds > 0)
        glide_ = Glide{this->offset(), withinRange(offset), seconds, slowing};
    else
        moveTo(withinRange(offset));
}

void ScrollView::scrollTo(Vec2 contentPosition, float seconds, bool slowing)
{
    glideTo(along(contentPosition), seconds, slowing);
}

void ScrollView::scrollToTop(float seconds, bool slowing)
{
    scrollToPercent(0, seconds, slowing);
}

void ScrollView::scrollToBottom(float seconds, bool slowing)
{
    scrollToPercent(100, seconds, slowing);
}

void ScrollView::scrollToPercent(float percent, float seconds, bool slowing)
{
    // The top is the lowest offset, so vertical percentages are turned round: with a lowest offset
    // of -200, 25 gives -150 vertically and -50 horizontally.
    glideTo(lowestOffset() * (isVertical() ? 100 - percent : percent) / 100, seconds, slowing);
}

void ScrollView::turnWheel(float notches)
{
    // Counts from the running glide's target, so that quick notches add up.
    const float from = glide_ ? glide_->to : offset();
    glideTo(from + notches * (isVertical() ? -kWheelStep : kWheelStep), kWheelSeconds, true);
}

void ScrollView::onEnter()
{
    Panel::onEnter();
    scheduleUpdate();
}

void ScrollView::onExit()
{
    dragging_ = false;
    speed_ = 0;
    Panel::onExit();
}

void ScrollView::onTouch(TouchPhase phase)
{
    if (phase == TouchPhase::Began) {
        // Clearing the speed stops coasting at once; a glide goes on until a real drag ends it.
        fingerAtStart_ = fingerNow_ = fingerAtLastFrame_ = along(toLocal(touch().location));
        speed_ = 0;
    } else if (phase == TouchPhase::Moved) {
        drag();
    } else {
        // A finger that never left the slack reports 0, which marks a tap.
        onRelease(std::exchange(dragging_, false) ? fingerNow_ - fingerAtStart_ : 0);
    }
}

void ScrollView::drag()
{
    if (!dragging_) {
        if (std::abs(along(touch().location - touch().startLocation)) < kTapSlack)
            return;
        dragging_ = true;
        input::takeOver(touch(), *this);
    }
    glide_.reset();
    const float finger = along(toLocal(touch().location));
    // fingerNow_ still holds the starting point on the first step, so the content catches up with
    // the slack.
    const float moved = finger - std::exchange(fingerNow_, finger);
    // Where the content would be if it followed the finger all the way.
    const float pulled = withinRange(offset()) + (offset() - withinRange(offset())) / kOverpull + moved;
    // With the range ending at 0, an offset of 10 stands for a pull of 20; another 4 makes 24, and
    // the content goes to 12. Undoing the halving first lets the finger retrace its way back.
    const float end = withinRange(pulled);
    moveTo(bounces_ ? end + (pulled - end) * kOverpull : end);
}

void ScrollView::onRelease(float dragged)
{
    if (dragged == 0 || !hasInertia_)
        speed_ = 0;
}

void ScrollView::update(float dt)
{
    if (dragging_)
        measureSpeed(dt);
    else if (glide_)
        glide(dt);
    else if (!isHeld())
        coast(dt);
}

void ScrollView::measureSpeed(float dt)
{
    if (dt > 0) {
        const float moved = fingerNow_ - std::exchange(fingerAtLastFrame_, fingerNow_);
        // Blends in the newest speed: at 0.016 seconds the old value keeps about 67%. A finger
        // that rests before lifting thus lets the speed fade.
        speed_ = std::lerp(moved / dt, speed_, decay(kSpeedMemoryRate, dt));
    }
}

void ScrollView::glide(float dt)
{
    glide_->elapsed += dt;
    // A copy, because moveTo runs the handler, which may start or end a glide.
    const Glide now = *glide_;
    if (now.elapsed < now.seconds) {
        // Half way through, a slowing glide has 0.125 of the distance left, a steady one 0.5.
        const float left = 1 - now.elapsed / now.seconds;
        return moveTo(std::lerp(now.to, now.from, now.slowing ? left * left * left : left));
    }
    // Cleared before the calls below, so that a scroll started in them is kept.
    glide_.reset();
    moveTo(now.to);
    onArrival();
}

void ScrollView::coast(float dt)
{
    if (std::abs(speed_) < kRestingSpeed)
        speed_ = 0;
    const float next = offset() + speed_ * dt;
    const float end = withinRange(next);
    if (next == end) {
        speed_ *= decay(kFrictionRate, dt);
        return moveTo(next);
    }
    // Past an end the speed is braked hard while the spring shrinks the excess: 20 becomes about
    // 16.5 after 0.016 seconds. Without bounce the content stops at the end.
    speed_ = bounces_ ? speed_ * decay(kOvershootBrakeRate, dt) : 0;
    const float beyond = bounces_ ? (next - end) * decay(kSpringRate, dt) : 0;
    moveTo(std::abs(beyond) < kRestingDistance ? end : end + beyond);
}

} // namespace simmer
