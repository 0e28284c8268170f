#pragma once

#include "engine/Node.h"

#include <string>

namespace simmer {

struct ParticleDefinition;

/// Sparks described by a ".plist" definition file, a dictionary in design units, seconds and degrees:
///
///     textureFileName                    a picture file, beside the definition or on the search paths, or a frame
///     maxParticles, emissionRate         most sparks at a time; sparks a second (by default, as many as that allows)
///     duration                           how long it emits; -1 for ever
///     additive                           true for sparks that glow
///     gravityX, gravityY
///     sourceXVariance, sourceYVariance   how far from the emitter a spark may start
///     lifespan, speed, angle             the angle is anticlockwise from the right
///     startSize, startSpin, startRed, startGreen, startBlue, startAlpha, and the same with "end"; colours 0 to 1
///
/// Each number of the last two lines may have a "<key>Variance", by which it differs either way from spark to spark.
/// An end value that is left out equals the start value.
class ParticleEmitter : public Node {
public:
    /// Whether sparks that are under way stay where they are in the world or move with the emitter.
    enum class Space { World, Emitter };

    /// Null when the definition or its picture is missing or damaged.
    static Ref<ParticleEmitter> create(const std::string& definition);
    explicit ParticleEmitter(ParticleDefinition definition);
    ~ParticleEmitter() override;

    /// World until set.
    void setSpace(Space space);
    /// Replaces the definition's speed; its variance stays.
    void setSpeed(float speed);
    void setRemoveWhenFinished(bool remove);
    int sparkCount() const;

    void update(float dt) override;
    void draw(Canvas& canvas, const Transform& toCanvas) const override;

private:
    struct Spark;

    void emit();

    std::unique_ptr<ParticleDefinition> definition_;
    std::vector<Spark> sparks_;
    Space space_ = Space::World;
    float elapsed_ = 0;
    float sparksDue_ = 0;
    bool emitting_ = true;
    bool removeWhenFinished_ = false;
};

} // namespace simmer
