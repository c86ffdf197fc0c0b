#include "game/utility/fx/ParticlePuff.h"

#include <cstddef>

#include "engine/anim/ParticleEffect.h"
#include "engine/core/GameObject.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"

void ParticlePuff::OnEnable() {
    // The effect may play on its own enable, before or after this one; a despawn waits for its start.
    played_ = false;
    Show();
}

void ParticlePuff::LateUpdate() {
    if (!effect) {
        return;
    }
    played_ = played_ || effect->IsPlaying();
    Show();
    if (played_ && !effect->IsPlaying() && !effect->IsAlive()) {
        engine::Engine::Current().Pools().Despawn(&GetGameObject());
    }
}

void ParticlePuff::Show() {
    const std::vector<engine::Particle>* particles = effect ? &effect->Particles() : nullptr;
    for (std::size_t i = 0; i < puffs.size(); ++i) {
        engine::MeshRenderer* puff = puffs[i].Get();
        if (!puff) {
            continue;
        }
        const bool shown = particles && i < particles->size();
        puff->SetEnabled(shown);
        if (!shown) {
            continue;
        }
        const engine::Particle& particle = (*particles)[i];
        const float age = particle.NormalizedAge();
        engine::Transform& transform = puff->GetTransform();
        transform.SetPosition(particle.position);
        transform.SetLocalScale(glm::vec3(particle.size * (1.f + (growth - 1.f) * age)));
        engine::MaterialPropertyBlock block;
        puff->GetPropertyBlock(block);
        block.SetColor(engine::shader_property::kColor,
                       {colour.r, colour.g, colour.b, colour.a * (1.f - age) * (1.f - age)});
        puff->SetPropertyBlock(block);
    }
}
