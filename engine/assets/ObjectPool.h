#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Ref.h"

namespace engine {

class PoolManager;

// A named set of reusable prefab instances. Spawning reuses a despawned instance of the same
// prefab or makes a new one; either way the instance is placed first and activated last, so its
// OnEnable sees the pose. Despawning deactivates it and keeps its state for the next spawn.
class ObjectPool {
public:
    ObjectPool(std::string name, PoolManager& manager);
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    const std::string& Name() const { return name_; }

    // At a world pose, under `parent` when given. nullptr, with an error line, for an unknown key
    // or a prefab that builds nothing; nullptr for the empty handle.
    GameObject* Spawn(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                      Transform* parent = nullptr);
    GameObject* Spawn(const std::string& prefabKey, const glm::vec3& position, const glm::quat& rotation,
                      Transform* parent = nullptr);
    // Under `parent` with the template's local pose.
    GameObject* Spawn(const Prefab& prefab, Transform* parent);
    GameObject* Spawn(const std::string& prefabKey, Transform* parent);

    // Deactivates and keeps the instance, ending its spawn token. What this pool did not spawn is
    // destroyed, with a warning.
    void Despawn(GameObject* instance);

    bool Contains(const GameObject* instance) const;
    bool IsSpawned(const GameObject* instance) const;
    // Cancelled when the instance is despawned; a fresh one for each spawn. An uncancellable
    // token for objects this pool does not hold.
    CancellationToken SpawnToken(const GameObject* instance) const;
    std::size_t SpawnedCount() const;
    std::size_t DespawnedCount() const;

private:
    struct Instance {
        Ref<GameObject> object;
        Prefab prefab;
        // The root's pose as the template built it, put back for spawns under a parent.
        glm::vec3 localPosition;
        glm::quat localRotation;
        glm::vec3 localScale;
        std::shared_ptr<CancellationTokenSource> spawnCancellation;
        bool spawned = false;
    };
    struct Pose {
        glm::vec3 position;
        glm::quat rotation;
    };

    // The empty handle, with the error line, for an unknown key.
    Prefab PrefabFor(const std::string& prefabKey) const;
    GameObject* SpawnAt(const Prefab& prefab, Transform* parent, const Pose* pose);
    Instance* Reusable(const Prefab& prefab);
    Instance* Create(const Prefab& prefab, Transform* parent);
    const Instance* Find(const GameObject* instance) const;
    // Forgets instances destroyed while pooled, by a scene unload for one.
    void Prune();

    std::string name_;
    PoolManager& manager_;
    std::vector<std::unique_ptr<Instance>> instances_;
};

}  // namespace engine
