#include "engine/assets/Prefab.h"

#include "engine/core/ActivationBatch.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace engine {

Prefab::Prefab(std::string key, PrefabBuilder builder)
    : definition_(std::make_shared<const Definition>(Definition{std::move(key), std::move(builder)})) {}

const std::string& Prefab::Key() const {
    static const std::string none;
    return definition_ ? definition_->key : none;
}

GameObject* Prefab::Instantiate(Transform* parent) const {
    return Build(parent, nullptr);
}

GameObject* Prefab::Instantiate(const glm::vec3& position, const glm::quat& rotation,
                                Transform* parent) const {
    const Pose pose{position, rotation};
    return Build(parent, &pose);
}

GameObject* Prefab::Build(Transform* parent, const Pose* pose) const {
    if (!definition_ || !definition_->builder) {
        Log::Error("Failed to instantiate asset at path: " + Key());
        return nullptr;
    }
    Ref<GameObject> root;
    {
        ActivationBatch batch;
        root = definition_->builder(parent);
        GameObject* built = root.Get();
        if (!built) {
            Log::Error("Failed to instantiate asset at path: " + Key());
            return nullptr;
        }
        Transform& transform = built->GetTransform();
        if (parent && transform.Parent() != parent) {
            transform.SetParent(parent, false);
        }
        if (pose) {
            transform.SetPositionAndRotation(pose->position, pose->rotation);
        }
    }
    // An Awake run as the batch ends may already have destroyed the root.
    return root.Get();
}

}  // namespace engine
