#include "game/content/EffectPrefabs.h"

#include <memory>
#include <string>

#include "engine/anim/ParticleEffect.h"
#include "engine/assets/PoolManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"
#include "game/utility/PoolUtility.h"
#include "game/utility/fx/ParticlePuff.h"
#include "game/world/delivery/BoxDropOnCollide.h"

namespace EffectPrefabs {

namespace {

constexpr int kSmokeBalls = 8;

const std::shared_ptr<engine::Material>& Smoke() {
    static const auto material = [] {
        auto created = engine::Material::Create("Smoke");
        created->SetColor({0.85f, 0.83f, 0.8f, 0.7f});
        return created;
    }();
    return material;
}

// Eight balls thrown out low and wide from the landing box, swelling and fading as they slow, gone
// within a second.
engine::GameObject* BuildSmoke(engine::Transform* parent) {
    auto* root = engine::GameObject::Create(BoxDropOnCollide::SmokeEffect, parent);
    engine::ParticleSettings settings;
    settings.duration = 0.1f;
    settings.burst = kSmokeBalls;
    settings.rate = 0.f;
    settings.maxParticles = kSmokeBalls;
    settings.startLifetime = 0.9f;
    settings.startSpeed = 1.8f;
    settings.startSize = 0.22f;
    settings.coneAngleDegrees = 88.f;
    settings.acceleration = {0.f, -1.5f, 0.f};
    settings.playOnEnable = true;
    auto* puff = root->AddComponent<ParticlePuff>();
    puff->effect = root->AddComponent<engine::ParticleEffect>(settings);
    for (int i = 0; i < kSmokeBalls; ++i) {
        auto* ball = engine::GameObject::Create("Puff" + std::to_string(i), &root->GetTransform());
        auto* renderer = ball->AddComponent<engine::MeshRenderer>();
        renderer->SetMesh(engine::PrimitiveType::Sphere);
        renderer->SetSharedMaterial(Smoke());
        renderer->SetEnabled(false);
        puff->puffs.emplace_back(renderer);
    }
    return root;
}

}  // namespace

void Register(engine::Engine& engine) {
    engine.Pools().CreatePool(PoolUtility::PoolKey_EffectPool);
    engine.Assets().RegisterPrefab(BoxDropOnCollide::SmokeEffect, BuildSmoke);
}

}  // namespace EffectPrefabs
