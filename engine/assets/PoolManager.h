#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/ObjectPool.h"

namespace engine {

class AssetCatalog;

// The engine's named object pools.
class PoolManager {
public:
    // Makes the pools' new instances; it runs inside an activation batch like the default,
    // Prefab::Instantiate.
    using InstantiateHook = std::function<GameObject*(const Prefab& prefab, Transform* parent)>;

    explicit PoolManager(AssetCatalog& catalog) : catalog_(catalog) {}
    PoolManager(const PoolManager&) = delete;
    PoolManager& operator=(const PoolManager&) = delete;

    // The pool with that name, made when there is none yet.
    ObjectPool& CreatePool(const std::string& name);
    // nullptr, with an error line naming the pool, when there is none.
    ObjectPool* GetPool(const std::string& name) const;
    bool HasPool(const std::string& name) const { return pools_.count(name) != 0; }

    // An empty hook puts back the default.
    void SetInstantiateHook(InstantiateHook hook) { hook_ = std::move(hook); }
    GameObject* InstantiateForPool(const Prefab& prefab, Transform* parent) const;

    AssetCatalog& Catalog() const { return catalog_; }

    // Into whichever pool holds the instance; anything else is destroyed with a warning.
    void Despawn(GameObject* instance);
    // The instance's spawn token from whichever pool holds it (see ObjectPool::SpawnToken).
    CancellationToken SpawnToken(const GameObject* instance) const;

private:
    ObjectPool* PoolOf(const GameObject* instance) const;

    AssetCatalog& catalog_;
    std::map<std::string, std::unique_ptr<ObjectPool>> pools_;
    InstantiateHook hook_;
};

}  // namespace engine
