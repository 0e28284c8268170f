#pragma once

#include "engine/Node.h"

namespace simmer {

enum ParticleType { ParticleCoins = 1, ParticleGems, ParticleExperience, ParticlePopularity };

/// A floating reward label: an icon and a signed amount that rise and fade.
class Particle : public Node {
public:
    /// Starts it at the top centre of `source`. When that lies in no scene, nothing is shown.
    static Ref<Particle> create(ParticleType type, int amount, Node* source);
    Particle(ParticleType type, int amount);

private:
    void animate();
};

} // namespace simmer
