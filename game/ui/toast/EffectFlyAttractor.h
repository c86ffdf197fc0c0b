#pragma once

// Sits on one top-bar resource icon and draws a burst of particles from where a reward was earned
// to that icon.

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/ui/toast/EffectFlyType.h"

namespace engine {
class GameObject;
class ParticleEffect;
}  // namespace engine

class EffectFlyAttractor : public engine::Component {
public:
    static constexpr float kEmitterScale = 10.f;

    ::EffectFlyType effectFlyType = ::EffectFlyType::Cash;
    // The icon it sits on.
    engine::Ref<engine::GameObject> dedicatedTarget;
    engine::Ref<engine::ParticleEffect> usageParticle;
    // The emitter's object.
    engine::Ref<engine::GameObject> usageParticleRect;

    ::EffectFlyType EffectFlyType() const { return effectFlyType; }

    // Nothing for another type, or while the last burst still plays.
    void Fly(::EffectFlyType type, const glm::vec3& position);

    void Start() override;
    void Update() override;

private:
    void MoveToTarget();

    // The frame of Start; the attractor settles on its icon in the frame after, once the layout has.
    std::int64_t startFrame = -1;
};
