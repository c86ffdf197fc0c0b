#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;
class Transform;

// Builds an object tree under `parent` (which may be null) and returns its root.
using PrefabBuilder = std::function<GameObject*(Transform* parent)>;

// A template of an object tree: a named builder. Copies share the builder; two handles are equal
// when they come from the same registration. The default handle is empty.
class Prefab {
public:
    Prefab() = default;
    Prefab(std::string key, PrefabBuilder builder);

    const std::string& Key() const;
    bool IsValid() const { return definition_ != nullptr; }
    explicit operator bool() const { return IsValid(); }

    // Runs the builder inside an activation batch, so the whole tree exists before any of its
    // Awake/OnEnable. The root keeps the template's local pose under `parent`. nullptr, with an
    // error line, when the handle is empty or the builder makes nothing.
    GameObject* Instantiate(Transform* parent = nullptr) const;
    // The same with the root at a world pose.
    GameObject* Instantiate(const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent = nullptr) const;

    friend bool operator==(const Prefab& a, const Prefab& b) { return a.definition_ == b.definition_; }

private:
    struct Definition {
        std::string key;
        PrefabBuilder builder;
    };
    struct Pose {
        glm::vec3 position;
        glm::quat rotation;
    };

    GameObject* Build(Transform* parent, const Pose* pose) const;

    std::shared_ptr<const Definition> definition_;
};

}  // namespace engine
