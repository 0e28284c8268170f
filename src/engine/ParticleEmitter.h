#pragma once

#include "engine/Node.h"

#include <string>

namespace simmer {

/// Sparks described by a ".plist" definition file.
class ParticleEmitter : public Node {
public:
    /// Whether sparks that are under way stay where they are in the world or move with the emitter.
    enum class Space { World, Emitter };

    /// Null when the definition or its picture is missing or damaged.
    static Ref<ParticleEmitter> create(const std::string& definition);

    void setSpace(Space space);
    /// Emits no more; sparks under way finish.
    void stop();
    void setRemoveWhenFinished(bool remove);
};

} // namespace simmer
