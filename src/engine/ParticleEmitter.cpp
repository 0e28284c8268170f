/*
 * Turns a property list into a spark definition and runs the sparks it describes. Reading checks
 * the definition before an emitter is made from it, so the simulation can divide by lifespan and
 * count on a picture. Each update moves the sparks there are, adds new ones, then drops the
 * expired, and drawing only reads what that left. A spark keeps its birthplace in the world apart
 * from its travelled offset, which lets draw() choose whether it trails behind a moving emitter or
 * follows it.
 */
#include "engine/ParticleEmitter.h"

#include "base/Log.h"
#include "engine/Assets.h"
#include "engine/PropertyList.h"
#include "engine/render/Canvas.h"

#include <array>
#include <numbers>
#include <random>

namespace simmer {
namespace {

// Upper limit for a definition's maxParticles; a definition that asks for more is refused, not cut
// down.
constexpr float kMostSparks = 2000;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

/// What changes evenly over a spark's life.
enum Trait { kSize, kSpin, kRed, kGreen, kBlue, kAlpha, kTraitCount };
// In the order of Trait, whose values index this table. Each word is joined to "start" or "end" to
// form a key, as in "startSize".
constexpr std::array<std::pair<std::string_view, float>, kTraitCount> kTraitDefaults{
    {{"Size", 16.f}, {"Spin", 0.f}, {"Red", 1.f}, {"Green", 1.f}, {"Blue", 1.f}, {"Alpha", 1.f}}};

// Clamps to 0 to 1 and scales to a byte, dropping the fraction, so 0.5 gives 127. A NaN fails the
// comparison and gives 0 instead of an undefined conversion.
std::uint8_t channel(float value)
{
    return static_cast<std::uint8_t>(value > 0 ? std::min(value, 1.f) * 255 : 0);
}

} // namespace

struct ParticleDefinition {
    struct Varied {
        /// Sparks have dice of their own, so that they do not change the game's luck.
        float roll() const
        {
            // The variance reaches to both sides of the mean: mean 10 with variance 3 gives values
            // from 7 to 13.
            return mean + variance * std::uniform_real_distribution(-1.f, 1.f)(immortal<std::minstd_rand>());
        }

        float mean = 0;
        float variance = 0;
    };

    static std::optional<ParticleDefinition> read(const std::string& name);

    TextureRegion picture;
    Blend blend = Blend::Normal;
    float mostSparks = 0;
    float rate = 0;
    float duration = 0;
    Vec2 gravity;
    Varied sourceX, sourceY, lifespan, speed, angle;
    std::array<Varied, kTraitCount> start;
    // Empty when the file names no end value. Such a trait stays at what the spark rolled for its
    // start.
    std::array<std::optional<Varied>, kTraitCount> end;
};

struct ParticleEmitter::Spark {
    /// Where in the world the emitter was when the spark left it.
    Vec2 birthplace;
    // Starts at the rolled source position and gathers the movement since. It is measured along
    // the emitter's own axes, also in World space.
    Vec2 offset;
    Vec2 velocity;
    float lifespan = 0;
    float age = 0;
    std::array<float, kTraitCount> start{};
    std::array<float, kTraitCount> end{};
};

std::optional<ParticleDefinition> ParticleDefinition::read(const std::string& name)
{
    const std::filesystem::path path = assets::resolve(name);
    const auto list = Property::read(path);
    if (!list)
        return std::nullopt;
    const Property& keys = *list;
    // Reads a key together with its "Variance" partner; a missing variance is 0, so the value does
    // not vary.
    const auto varied = [&](const std::string& key, float fallback = 0) {
        return Varied{keys[key].number(fallback), keys[key + "Variance"].number(0)};
    };

    const std::string& file = keys["textureFileName"].text;
    const std::string beside = path.parent_path() / file;
    // A known frame wins over a file beside the definition, and that over the bare name, which is
    // left to the general search.
    const auto picture = TextureRegion::find(textures::hasFrame(file) ? frame(file)
                                             : fileExists(beside)     ? beside
                                                                      : file);

    ParticleDefinition definition{.blend = keys["additive"].text == "true" ? Blend::Additive : Blend::Normal,
                                  .mostSparks = keys["maxParticles"].number(0),
                                  .duration = keys["duration"].number(-1),
                                  .gravity = {keys["gravityX"].number(0), keys["gravityY"].number(0)},
                                  .sourceX = varied("sourceX"),
                                  .sourceY = varied("sourceY"),
                                  .lifespan = varied("lifespan"),
                                  .speed = varied("speed"),
                                  .angle = varied("angle")};
    // The positive mean lifespan matters for the default rate below, which divides by it.
    if (!picture || definition.mostSparks < 1 || definition.mostSparks > kMostSparks || definition.lifespan.mean <= 0)
        return std::nullopt;
    definition.picture = *picture;
    // By default the rate refills the sparks as fast as they expire: 50 sparks living 2 seconds
    // give 25 a second.
    definition.rate = keys["emissionRate"].number(definition.mostSparks / definition.lifespan.mean);
    for (std::size_t trait = 0; trait < kTraitCount; ++trait) {
        const auto& [word, fallback] = kTraitDefaults[trait];
        definition.start[trait] = varied(fmt::format("start{}", word), fallback);
        // Either key is enough to give the trait an end of its own. With startSize 20 and only
        // endSizeVariance 5, the end is rolled between 15 and 25.
        if (const std::string key = fmt::format("end{}", word);
            !keys[key].text.empty() || !keys[key + "Variance"].text.empty())
            definition.end[trait] = varied(key, definition.start[trait].mean);
    }
    return definition;
}

Ref<ParticleEmitter> ParticleEmitter::create(const std::string& definition)
{
    if (auto found = ParticleDefinition::read(definition))
        return make<ParticleEmitter>(std::move(*found));
    logLine("Particle definition \"{}\" is missing or damaged", definition);
    assets::noteMissing(definition);
    return nullptr;
}

ParticleEmitter::ParticleEmitter(ParticleDefinition definition)
    : definition_(std::make_unique<ParticleDefinition>(std::move(definition)))
{
    scheduleUpdate();
}

// Defined here because the header only declares ParticleDefinition and Spark, and destroying the
// members needs the complete types.
ParticleEmitter::~ParticleEmitter() = default;

void ParticleEmitter::setSpace(Space space)
{
    space_ = space;
}

void ParticleEmitter::setSpeed(float speed)
{
    // The definition belongs to this emitter alone, so others made from the same file keep their
    // speed. Sparks already under way keep their velocity too.
    definition_->speed.mean = speed;
}

void ParticleEmitter::setRemoveWhenFinished(bool remove)
{
    removeWhenFinished_ = remove;
}

int ParticleEmitter::sparkCount() const
{
    return static_cast<int>(sparks_.size());
}

// Rolls one spark from the definition and adds it at age 0. The lifespan may come out at zero or
// below when its variance reaches the mean; update() drops such a spark before it is drawn.
void ParticleEmitter::emit()
{
    const ParticleDefinition& definition = *definition_;
    const float angle = definition.angle.roll() * kRadiansPerDegree;
    Spark spark{toWorld({}),
                {definition.sourceX.roll(), definition.sourceY.roll()},
                Vec2{std::cos(angle), std::sin(angle)} * definition.speed.roll(),
                definition.lifespan.roll()};
    for (std::size_t trait = 0; trait < kTraitCount; ++trait) {
        spark.start[trait] = definition.start[trait].roll();
        // Copies the rolled start instead of rolling again, as a second roll would make the trait
        // drift.
        spark.end[trait] = definition.end[trait] ? definition.end[trait]->roll() : spark.start[trait];
    }
    sparks_.push_back(spark);
}

// Existing sparks move before new ones are added, so a new spark is first drawn exactly where it
// started.
void ParticleEmitter::update(float dt)
{
    const ParticleDefinition& definition = *definition_;
    for (Spark& spark : sparks_) {
        spark.age += dt;
        // Velocity changes before the offset, so this step's gravity already counts in this step's
        // movement.
        spark.velocity += definition.gravity * dt;
        spark.offset += spark.velocity * dt;
    }
    if (emitting_) {
        // Sparks that expired in this step still take up room, as they are erased only further
        // down.
        const float room = definition.mostSparks - static_cast<float>(sparks_.size());
        // The fraction of a spark is carried over between updates. At 25 a second and steps of
        // 1/60, about 0.42 is added each time, so the third update reaches 1.25, emits one and
        // keeps 0.25. Capping at the room keeps a full emitter from saving up a burst.
        for (sparksDue_ = std::min(sparksDue_ + definition.rate * dt, room); sparksDue_ >= 1; --sparksDue_)
            emit();
        elapsed_ += dt;
        // A negative duration never ends. A duration of 0 still allows the emission of one update.
        emitting_ = definition.duration < 0 || elapsed_ < definition.duration;
    }
    // Must come after emission: what remains has a lifespan greater than its age, which draw()
    // relies on when it divides.
    std::erase_if(sparks_, [](const Spark& spark) { return spark.age >= spark.lifespan; });
    if (removeWhenFinished_ && !emitting_ && sparks_.empty())
        removeFromParent();
}

void ParticleEmitter::draw(Canvas& canvas, const Transform& toCanvas) const
{
    const TextureRegion& picture = definition_->picture;
    // With all axes zero, the transform for Emitter space sends each birthplace to the origin, so
    // only the offset counts. For World space the inverse brings the birthplace into the emitter's
    // present space, which cancels its movement since then.
    const Transform fromWorld = space_ == Space::World ? worldTransform().inverse() : Transform{{}, {}, {}};
    for (const Spark& spark : sparks_) {
        const float progress = spark.age / spark.lifespan;
        const auto now = [&](Trait trait) {
            return spark.start[trait] + (spark.end[trait] - spark.start[trait]) * progress;
        };
        const float spin = now(kSpin) * kRadiansPerDegree;
        // Size is the drawn width, and the height follows in proportion: size 32 with a picture 64
        // wide scales by 0.5. The negated sine makes a positive spin turn clockwise.
        const Vec2 across = Vec2{std::cos(spin), -std::sin(spin)} * (std::max(now(kSize), 0.f) / picture.size.width);
        // The second axis is the first turned by a right angle, so the picture is neither skewed
        // nor stretched.
        Transform placed{across, {-across.y, across.x}, fromWorld.apply(spark.birthplace) + spark.offset};
        // Puts the picture's centre, not its corner, on the spark's position, so that it spins and
        // grows about its middle.
        placed.origin -= placed.applyToOffset(picture.size.center());
        const Rgba color{{channel(now(kRed)), channel(now(kGreen)), channel(now(kBlue))}, channel(now(kAlpha))};
        canvas.drawRegion(picture, toCanvas * placed, faded(color, displayedOpacity()), definition_->blend);
    }
}

} // namespace simmer
