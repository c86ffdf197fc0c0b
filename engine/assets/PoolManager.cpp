#include "engine/assets/PoolManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

ObjectPool& PoolManager::CreatePool(const std::string& name) {
    auto& pool = pools_[name];
    if (!pool) {
        pool = std::make_unique<ObjectPool>(name, *this);
    }
    return *pool;
}

ObjectPool* PoolManager::GetPool(const std::string& name) const {
    const auto found = pools_.find(name);
    if (found == pools_.end()) {
        Log::Error("Object pool '" + name + "' does not exist");
        return nullptr;
    }
    return found->second.get();
}

GameObject* PoolManager::InstantiateForPool(const Prefab& prefab, Transform* parent) const {
    return hook_ ? hook_(prefab, parent) : prefab.Instantiate(parent);
}

ObjectPool* PoolManager::PoolOf(const GameObject* instance) const {
    for (const auto& [name, pool] : pools_) {
        if (pool->Contains(instance)) {
            return pool.get();
        }
    }
    return nullptr;
}

void PoolManager::Despawn(GameObject* instance) {
    if (!instance || !instance->IsAlive()) {
        return;
    }
    if (ObjectPool* pool = PoolOf(instance)) {
        pool->Despawn(instance);
        return;
    }
    Log::Warning("'" + instance->Name() + "' was not spawned from a pool; destroying it");
    Object::Destroy(instance);
}

CancellationToken PoolManager::SpawnToken(const GameObject* instance) const {
    const ObjectPool* pool = PoolOf(instance);
    return pool ? pool->SpawnToken(instance) : CancellationToken::None();
}

}  // namespace engine
