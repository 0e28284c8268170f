/*
 * Each scroll event restarts a short countdown; once it has run out with no finger down, update
 * asks the rule for a resting place and scrolls there.
 */
#include "ui/widgets/StripSnap.h"

namespace simmer {
namespace {

constexpr float kSnapDelay = 0.2f;
constexpr float kSnapSeconds = 0.3f;

} // namespace

void StripSnap::attach(ScrollView* strip, Rule rule)
{
    strip->parent()->addChild(make<StripSnap>(strip, std::move(rule)));
}

StripSnap::StripSnap(ScrollView* strip, Rule rule) : strip_(strip), rule_(std::move(rule))
{
    strip->setScrollHandler(whileAlive(this, [this] { timer_ = kSnapDelay; }));
    strip->setTouchHandler(whileAlive(this, [this](Widget&, TouchPhase phase) {
        fingerUp_ = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
    }));
    scheduleUpdate();
}

void StripSnap::update(float dt)
{
    if (!timer_)
        return;
    *timer_ -= dt;
    if (*timer_ >= 0 || !fingerUp_)
        return;
    // The content moves left as the strip scrolls, so a position of -120 reaches the rule as 120
    // and the answer is negated back.
    if (const auto rest = rule_(-strip_->contentPosition().x)) {
        strip_->scrollTo({-*rest, 0}, kSnapSeconds);
        timer_.reset();
    }
}

} // namespace simmer
