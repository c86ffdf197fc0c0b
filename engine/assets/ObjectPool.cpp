#include "engine/assets/ObjectPool.h"

#include <algorithm>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/PoolManager.h"
#include "engine/core/ActivationBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

ObjectPool::ObjectPool(std::string name, PoolManager& manager) : name_(std::move(name)), manager_(manager) {}

GameObject* ObjectPool::Spawn(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                              Transform* parent) {
    const Pose pose{position, rotation};
    return SpawnAt(prefab, parent, &pose);
}

GameObject* ObjectPool::Spawn(const std::string& prefabKey, const glm::vec3& position,
                              const glm::quat& rotation, Transform* parent) {
    const Pose pose{position, rotation};
    return SpawnAt(PrefabFor(prefabKey), parent, &pose);
}

GameObject* ObjectPool::Spawn(const Prefab& prefab, Transform* parent) {
    return SpawnAt(prefab, parent, nullptr);
}

GameObject* ObjectPool::Spawn(const std::string& prefabKey, Transform* parent) {
    return SpawnAt(PrefabFor(prefabKey), parent, nullptr);
}

Prefab ObjectPool::PrefabFor(const std::string& prefabKey) const {
    Prefab prefab = manager_.Catalog().GetPrefab(prefabKey);
    if (!prefab) {
        Log::Error("Failed to instantiate asset at path: " + prefabKey);
    }
    return prefab;
}

GameObject* ObjectPool::SpawnAt(const Prefab& prefab, Transform* parent, const Pose* pose) {
    if (!prefab) {
        return nullptr;
    }
    Prune();
    Instance* entry = Reusable(prefab);
    if (!entry) {
        entry = Create(prefab, parent);
        if (!entry) {
            return nullptr;
        }
    }
    GameObject& object = *entry->object;
    Transform& transform = object.GetTransform();
    transform.SetParent(parent, false);
    transform.SetLocalScale(entry->localScale);
    if (pose) {
        transform.SetPositionAndRotation(pose->position, pose->rotation);
    } else {
        transform.SetLocalPosition(entry->localPosition);
        transform.SetLocalRotation(entry->localRotation);
    }
    entry->spawnCancellation = std::make_shared<CancellationTokenSource>();
    entry->spawned = true;
    // Last, so Awake (first spawn) and OnEnable (every spawn) see the pose.
    const Ref<GameObject> spawned(&object);
    object.SetActive(true);
    return spawned.Get();
}

ObjectPool::Instance* ObjectPool::Reusable(const Prefab& prefab) {
    for (auto& entry : instances_) {
        GameObject* object = entry->object.Get();
        if (!entry->spawned && entry->prefab == prefab && object && !object->IsDestroyPending()) {
            return entry.get();
        }
    }
    return nullptr;
}

ObjectPool::Instance* ObjectPool::Create(const Prefab& prefab, Transform* parent) {
    Ref<GameObject> object;
    {
        // Deactivated before the batch ends, so nothing in the tree runs until it is spawned.
        ActivationBatch batch;
        object = manager_.InstantiateForPool(prefab, parent);
        if (GameObject* built = object.Get()) {
            built->SetActive(false);
        }
    }
    GameObject* built = object.Get();
    if (!built) {
        return nullptr;
    }
    const Transform& transform = built->GetTransform();
    instances_.push_back(std::make_unique<Instance>(
        Instance{object, prefab, transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale(),
                 std::make_shared<CancellationTokenSource>(), false}));
    return instances_.back().get();
}

void ObjectPool::Despawn(GameObject* instance) {
    if (!instance || !instance->IsAlive()) {
        return;
    }
    const auto found = std::find_if(instances_.begin(), instances_.end(),
                                    [instance](const auto& entry) { return entry->object == instance; });
    if (found == instances_.end()) {
        Log::Warning("'" + instance->Name() + "' was not spawned by pool '" + name_ + "'; destroying it");
        Object::Destroy(instance);
        return;
    }
    Instance& entry = **found;
    if (!entry.spawned) {
        Log::Warning("'" + instance->Name() + "' is already despawned in pool '" + name_ + "'");
        return;
    }
    entry.spawned = false;
    // The entry may be gone once callbacks have run; hold on to what is needed instead.
    const auto cancellation = entry.spawnCancellation;
    const Ref<GameObject> object(instance);
    cancellation->Cancel();
    if (GameObject* alive = object.Get()) {
        alive->SetActive(false);
    }
}

const ObjectPool::Instance* ObjectPool::Find(const GameObject* instance) const {
    if (!instance) {
        return nullptr;
    }
    for (const auto& entry : instances_) {
        if (entry->object.Get() == instance) {
            return entry.get();
        }
    }
    return nullptr;
}

bool ObjectPool::Contains(const GameObject* instance) const {
    return Find(instance) != nullptr;
}

bool ObjectPool::IsSpawned(const GameObject* instance) const {
    const Instance* entry = Find(instance);
    return entry && entry->spawned;
}

CancellationToken ObjectPool::SpawnToken(const GameObject* instance) const {
    const Instance* entry = Find(instance);
    return entry ? entry->spawnCancellation->Token() : CancellationToken::None();
}

std::size_t ObjectPool::SpawnedCount() const {
    return static_cast<std::size_t>(
        std::count_if(instances_.begin(), instances_.end(),
                      [](const auto& entry) { return entry->spawned && entry->object; }));
}

std::size_t ObjectPool::DespawnedCount() const {
    return static_cast<std::size_t>(
        std::count_if(instances_.begin(), instances_.end(),
                      [](const auto& entry) { return !entry->spawned && entry->object; }));
}

void ObjectPool::Prune() {
    std::erase_if(instances_, [](const auto& entry) { return !entry->object; });
}

}  // namespace engine
