#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

Scene::~Scene() {
    DestroyAll();
}

std::vector<GameObject*> Scene::RootGameObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(roots_.size());
    for (Transform* root : roots_) {
        roots.push_back(&root->GetGameObject());
    }
    return roots;
}

GameObject* Scene::Adopt(std::unique_ptr<GameObject> object) {
    GameObject* raw = object.get();
    raw->scene_ = this;
    objects_.push_back(std::move(object));
    return raw;
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [&](const auto& owned) { return owned.get() == &object; });
    if (it == objects_.end()) {
        return nullptr;
    }
    auto released = std::move(*it);
    *it = std::move(objects_.back());
    objects_.pop_back();
    return released;
}

void Scene::MoveTree(GameObject& root, Scene& target) {
    std::vector<GameObject*> tree{&root};
    for (std::size_t i = 0; i < tree.size(); ++i) {
        for (Transform* child : tree[i]->GetTransform().Children()) {
            tree.push_back(&child->GetGameObject());
        }
    }
    for (GameObject* object : tree) {
        if (auto owned = Release(*object)) {
            target.Adopt(std::move(owned));
        }
    }
}

void Scene::DestroyAll() {
    while (!roots_.empty()) {
        GameObject::DestroyImmediate(&roots_.front()->GetGameObject());
    }
}

}  // namespace engine
