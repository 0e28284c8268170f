/*
 * Sends a batch of icons from the place of a reward to a target and makes the target's number
 * climb with each landing. The constructor does all the planning: it places the node, queues the
 * departure of every icon and schedules the end, so that afterwards only actions drive it. Each
 * icon carries the number to show when it lands, and the landing callback writes it. The departure
 * time adds up while icons are queued, and the hiding of the source icon and the final removal are
 * both timed from that sum.
 */
#include "screens/restaurant/hud/RewardFlight.h"

#include "engine/ParticleEmitter.h"
#include "screens/restaurant/hud/UserPanel.h"

namespace simmer {
namespace {

constexpr int kFlightZ = 30000;
constexpr int kSourceIconZ = 2;
constexpr std::uint32_t kMostIcons = 10;
constexpr float kSecondsBetweenIcons = 0.3f;
constexpr float kFlightSeconds = 1;
/// How far to the left of its destination an icon swings out.
constexpr float kSwing = 100;
constexpr float kTrailScale = 0.5f;
constexpr float kTrailSpeed = 2;

// The pulse scales to absolute values, so it needs this ratio to come to rest on.
constexpr float kCounterScale = UserPanel::kCounterStyle.size / UserPanel::kCounterStyle.nativeSize;
constexpr float kCounterPulse = 0.1f;
constexpr float kPulseSeconds = 0.1f;

// The entrance of a reward that has no source.
constexpr float kEntranceSeconds = 2;
constexpr float kRaysScale = 2;
constexpr float kRaysTurnSeconds = 3;
constexpr float kTinyScale = 0.01f;
constexpr float kGrownScale = 1.5f;
constexpr float kSecondsBeforeGrowing = 1;
constexpr float kGrowSeconds = 0.2f;
constexpr float kSecondsGrown = 4.7f;

} // namespace

RewardFlight::RewardFlight(Node* stage, const Plan& plan, Callback onFinished)
    : counter_(dynamic_cast<Label*>(plan.target))
{
    if (counter_)
        counter_->setText(std::to_string(plan.startValue));

    // A source without a parent counts as having no place: the icons then start in the middle of
    // the stage, though without rays or entrance delay.
    const Node* holder = plan.source ? plan.source->parent() : nullptr;
    setTag(plan.type);
    Node::setPosition(holder ? stage->toLocal(holder->toWorld(plan.source->position())) : stage->size().center());
    stage->addChild(this, kFlightZ);

    // A node of its own, so that growing and shrinking it leaves the flying icons, which are
    // children of the flight itself, at their size.
    auto emitter = place(this, Node::create());
    auto sourceIcon = addPicture(emitter, plan.sourcePicture);
    sourceIcon->setZ(kSourceIconZ);
    sourceIcon->setScale(holder ? plan.source->scale() * holder->scale() : 1);
    if (!plan.source) {
        addRays(emitter);
        lastDeparture_ = kEntranceSeconds;
    }

    // This must follow the positioning and addChild above, because toLocal depends on both. The
    // target must exist and have a parent, even when it is no label.
    const Vec2 destination = toLocal(plan.target->parent()->toWorld(plan.target->position()));
    const std::uint32_t count = std::min(plan.amount, kMostIcons);
    for (std::uint32_t k = 1; k <= count; ++k) {
        lastDeparture_ += kSecondsBetweenIcons;
        // The last icon brings whatever the division left over: 25 in ten icons counts 2, 4 and so
        // on to 18, then 25. An amount of 0 launches nothing and never divides.
        const std::uint32_t brought = k == count ? plan.amount : k * (plan.amount / count);
        launchIcon(plan, destination, lastDeparture_, plan.startValue + brought);
    }

    sourceIcon->runAction(act::sequence({act::delay(lastDeparture_), act::hide()}));
    runAction(act::sequence(
        {act::delay(lastDeparture_ + kFlightSeconds), act::call(std::move(onFinished)), act::removeSelf()}));
}

void RewardFlight::addRays(Node* emitter)
{
    for (const float turn : {360.0f, -360.0f}) {
        auto rays = addPicture(emitter, "Interface/Shop/ShopStarRays.png");
        rays->setBlend(Blend::Additive);
        rays->setScale(kRaysScale);
        rays->runAction(act::forever(act::rotateBy(kRaysTurnSeconds, turn)));
    }
    emitter->setScale(kTinyScale);
    emitter->runAction(act::sequence({act::delay(kSecondsBeforeGrowing), act::scaleTo(kGrowSeconds, kGrownScale),
                                      act::delay(kSecondsGrown), act::scaleTo(kGrowSeconds, kTinyScale), act::hide()}));
}

void RewardFlight::launchIcon(const Plan& plan, Vec2 destination, float delay, std::uint32_t value)
{
    auto icon = addPicture(this, plan.flyingPicture);
    icon->setVisible(false);
    // Both control points lie left of the destination, at 40 and 60 percent of its height: for
    // {200, 300} they are {100, 120} and {100, 180}.
    const float outside = destination.x - kSwing;
    const Action curve =
        act::bezierTo(kFlightSeconds, {outside, 0.4f * destination.y}, {outside, 0.6f * destination.y}, destination);
    const Action arrive = act::call([this, value] { onMovingSpriteDestinationReached(value); });
    icon->runAction(act::sequence({act::delay(delay), act::show(), curve, arrive, act::removeSelf()}));
    // A second action beside the flight, with the same delay, so that the full turn begins and
    // ends with the curve.
    if (plan.type == AnimationEffectExperience)
        icon->runAction(act::sequence({act::delay(delay), act::rotateBy(kFlightSeconds, 360)}));

    if (auto trail = ParticleEmitter::create("Golden.plist")) {
        trail->setScale(kTrailScale);
        trail->setSpeed(kTrailSpeed);
        place(icon, trail, icon->size().center());
    }
}

void RewardFlight::onMovingSpriteDestinationReached(std::uint32_t value)
{
    // The counter is held weakly and may be gone before an icon lands. It is also null when the
    // target was no label.
    if (!counter_ || !counter_->parent())
        return;
    counter_->setText(std::to_string(value));
    counter_->runAction(act::sequence(
        {act::scaleTo(kPulseSeconds, kCounterScale + kCounterPulse), act::scaleTo(kPulseSeconds, kCounterScale)}));
    if (auto sparks = ParticleEmitter::create("Sparks.plist")) {
        // The sparks hang on the counter's parent and outlast this node, so they have to clear
        // themselves away.
        sparks->setRemoveWhenFinished(true);
        place(counter_->parent(), sparks, counter_->position());
    }
}

} // namespace simmer
