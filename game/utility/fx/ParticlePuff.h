#pragma once

// A short puff drawn from the particles of the ParticleEffect on its object.

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
class ParticleEffect;
}  // namespace engine

// Shows each live particle of the effect as one of `puffs`, a translucent ball that grows and fades
// over the particle's life; balls beyond the live particles are hidden. When the effect is over, its
// object goes back to the pool that spawned it. Particles past the number of balls are not shown.
class ParticlePuff : public engine::Component {
public:
    engine::Ref<engine::ParticleEffect> effect;
    std::vector<engine::Ref<engine::MeshRenderer>> puffs;
    glm::vec4 colour{0.85f, 0.83f, 0.8f, 0.7f};
    // A ball's size at the end of its particle's life, in start sizes.
    float growth = 3.f;

    void OnEnable() override;
    void LateUpdate() override;

private:
    void Show();
    bool played_ = false;
};
