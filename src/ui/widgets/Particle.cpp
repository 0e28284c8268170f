/*
 * Builds a label from an icon and an amount, puts it in the source's scene and lets it remove
 * itself when its rise ends. The constructor only lays out the parts; create() positions and
 * starts the label, and without a scene it returns one that has no parent and does not move.
 */
#include "ui/widgets/Particle.h"

#include "ui/Builders.h"

#include <fmt/format.h>

namespace simmer {
namespace {

constexpr float kMargin = 15;
constexpr float kIconGap = 5;
constexpr Vec2 kRise{30, 100};
constexpr float kRiseSeconds = 2;
constexpr TextStyle kAmountStyle = font::kHaas15.sized(14).colored(kBlack);

Picture iconFor(ParticleType type)
{
    switch (type) {
    case ParticleCoins:
        return block("CoinIcon");
    case ParticleGems:
        return block("GemIcon");
    case ParticleExperience:
        return block("ExperienceIcon");
    case ParticlePopularity:
        return block("PopularityIcon");
    }
    // Reached only by a value outside the enumerators; the label then has an empty icon.
    return {};
}

} // namespace

Ref<Particle> Particle::create(ParticleType type, int amount, Node* source)
{
    auto particle = make<Particle>(type, amount);
    if (Scene* scene = source ? source->scene() : nullptr) {
        // Goes through world coordinates because the source may be nested deep in the scene, while
        // the label becomes the scene's direct child.
        particle->setPosition(scene->toLocal(source->toWorld({source->width() / 2, source->height()})));
        scene->addChild(particle, layer::kRewardLabels);
        particle->animate();
    }
    return particle;
}

Particle::Particle(ParticleType type, int amount)
{
    auto icon = Sprite::createOrEmpty(iconFor(type));
    // The format writes the plus sign too: 5 becomes "+5".
    auto label = makeText(fmt::format("{:+}", amount), kAmountStyle);
    // An icon 24 high and text 17 high give 24 + 30 = 54, with the middle at 27. Truncation keeps
    // both on whole units.
    const float height = std::trunc(std::max(icon->height(), label->height()) + 2 * kMargin);
    const float middle = std::trunc(height / 2);
    place(this, icon, {kMargin, middle}, anchor::kLeft);
    place(this, label, {kMargin + icon->width() + kIconGap, middle}, anchor::kLeft);
    Node::setSize({icon->width() + kIconGap + label->width() + 2 * kMargin, height});
    Node::setAnchor(anchor::kCenter);
}

void Particle::animate()
{
    runAction(act::sequence({act::moveBy(kRiseSeconds, kRise), act::removeSelf()}));
    // Each part waits 1 second and fades for 1 second, so it has vanished when the 2-second rise
    // ends and the node is removed.
    for (const auto& part : children())
        part->runAction(act::sequence({act::delay(kRiseSeconds / 2), act::fadeOut(kRiseSeconds / 2)}));
}

} // namespace simmer
