#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// A loaded scene: it owns its game objects and keeps its roots in hierarchy order.
class Scene {
public:
    Scene(std::string name, int handle);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    int Handle() const { return handle_; }
    bool IsLoaded() const { return loaded_; }
    std::vector<GameObject*> RootGameObjects() const;
    std::size_t RootCount() const { return roots_.size(); }
    std::size_t ObjectCount() const { return objects_.size(); }

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    friend class Object;

    GameObject* Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject& object);
    // Moves an object and all its descendants into another scene's ownership.
    void MoveTree(GameObject& root, Scene& target);
    // Destroys every object: roots in order, each one before its children.
    void DestroyAll();

    std::string name_;
    int handle_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
};

}  // namespace engine
