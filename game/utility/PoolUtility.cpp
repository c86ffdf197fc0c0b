#include "game/utility/PoolUtility.h"

#include "engine/assets/ObjectPool.h"
#include "engine/assets/PoolManager.h"
#include "engine/runtime/Engine.h"

namespace {

// Logs the missing name itself.
engine::ObjectPool* Pool(const char* key) {
    return engine::Engine::Current().Pools().GetPool(key);
}

}  // namespace

engine::Transform* PoolUtility::Spawned(engine::GameObject* instance) {
    return instance ? &instance->GetTransform() : nullptr;
}

engine::Transform* PoolUtility::SpawnObject(const engine::Prefab& prefab, const glm::vec3& position,
                                            const glm::quat& rotation) {
    engine::ObjectPool* pool = Pool(PoolKey_IngameObject);
    return pool ? Spawned(pool->Spawn(prefab, position, rotation)) : nullptr;
}

engine::Transform* PoolUtility::SpawnObject(const engine::Prefab& prefab, engine::Transform* parent) {
    engine::ObjectPool* pool = Pool(PoolKey_IngameObject);
    return pool ? Spawned(pool->Spawn(prefab, parent)) : nullptr;
}

void PoolUtility::DeSpawnObject(engine::Transform* instance) {
    Despawn(PoolKey_IngameObject, instance);
}

void PoolUtility::SpawnVFX(const std::string& effectName, const glm::vec3& position,
                           const glm::quat& rotation) {
    if (engine::ObjectPool* pool = Pool(PoolKey_EffectPool)) {
        pool->Spawn(effectName, position, rotation);
    }
}

void PoolUtility::SpawnVFXOnUI(const std::string& effectName, const glm::vec3& position) {
    if (engine::ObjectPool* pool = Pool(PoolKey_UIEffectPool)) {
        pool->Spawn(effectName, position, glm::quat(1.f, 0.f, 0.f, 0.f));
    }
}

engine::Transform* PoolUtility::SpawnDecor(const engine::Prefab& prefab, const glm::vec3& position,
                                           const glm::quat& rotation) {
    engine::ObjectPool* pool = Pool(PoolKey_DecorPool);
    return pool ? Spawned(pool->Spawn(prefab, position, rotation)) : nullptr;
}

void PoolUtility::DespawnDecor(engine::Transform* instance) {
    Despawn(PoolKey_DecorPool, instance);
}

void PoolUtility::Despawn(const char* poolKey, engine::Transform* instance) {
    engine::ObjectPool* pool = Pool(poolKey);
    if (pool && instance) {
        pool->Despawn(&instance->GetGameObject());
    }
}
