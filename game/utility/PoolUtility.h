#pragma once

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

// Spawning and returning pooled objects through the engine's named pools. Every spawned instance is
// switched on. A pool missing from the registry is reported there as an error; then nothing is
// spawned (nullptr) or returned.
class PoolUtility {
public:
    PoolUtility() = delete;

    static constexpr const char* PoolKey_EffectPool = "EffectPool";
    static constexpr const char* PoolKey_DecorPool = "DecorPool";
    static constexpr const char* PoolKey_UIEffectPool = "UIEffectPool";
    static constexpr const char* PoolKey_IngameObject = "IngameObjectPool";
    static constexpr const char* VFXKey_PlaceStar = "FX_HousePlaceStar";
    static constexpr const char* VFXKey_PlaceSmoke = "FX_HousePlaceSmoke";
    static constexpr const char* VFXKey_UnlockDecor = "FX_HousePlaceStar Variant Unlock Decor";

    static engine::Transform* SpawnObject(const engine::Prefab& prefab, const glm::vec3& position,
                                          const glm::quat& rotation);
    static engine::Transform* SpawnObject(const engine::Prefab& prefab, engine::Transform* parent);
    // The spawned instance's component T; nullptr when nothing spawned or it has none.
    template <class T>
    static T* SpawnObject(const engine::Prefab& prefab, const glm::vec3& position,
                          const glm::quat& rotation) {
        engine::Transform* spawned = SpawnObject(prefab, position, rotation);
        return spawned ? spawned->GetGameObject().GetComponent<T>() : nullptr;
    }
    static void DeSpawnObject(engine::Transform* instance);

    // The effect template registered under that name.
    static void SpawnVFX(const std::string& effectName, const glm::vec3& position, const glm::quat& rotation);
    static void SpawnVFXOnUI(const std::string& effectName, const glm::vec3& position);

    static engine::Transform* SpawnDecor(const engine::Prefab& prefab, const glm::vec3& position,
                                         const glm::quat& rotation);
    static void DespawnDecor(engine::Transform* instance);

private:
    static engine::Transform* Spawned(engine::GameObject* instance);
    static void Despawn(const char* poolKey, engine::Transform* instance);
};
