#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/CurrentInstance.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string name) : transform_(this) {
    Object::SetName(std::move(name));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) {
    Scene& scene = CurrentInstance<SceneManager>::Get().TargetSceneForNewObjects();
    GameObject* object = scene.Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    scene.roots_.push_back(&object->transform_);
    return object;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    GameObject* object = Create(std::move(name));
    if (parent) {
        object->transform_.SetParent(parent, false);
    }
    return object;
}

void GameObject::SetName(std::string name) {
    for (auto& component : components_) {
        component->Object::SetName(name);
    }
    Object::SetName(std::move(name));
}

void GameObject::SetLayer(int layer) {
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    RefreshActivity();
}

void GameObject::RefreshActivity() {
    const Transform* parent = transform_.Parent();
    const bool active =
        activeSelf_ && !destroying_ && (!parent || parent->GetGameObject().activeInHierarchy_);
    if (active == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = active;
    // A callback below may destroy this object at once; then nothing of it may be touched.
    const std::shared_ptr<ObjectLife> life = Life();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        components_[i]->RefreshState();
        if (!life->object) {
            return;
        }
    }
    // A callback above may have reparented or destroyed children; walk live references.
    std::vector<Ref<GameObject>> children;
    children.reserve(transform_.Children().size());
    for (Transform* child : transform_.Children()) {
        children.emplace_back(&child->GetGameObject());
    }
    for (const Ref<GameObject>& child : children) {
        if (GameObject* alive = child.Get()) {
            alive->RefreshActivity();
        }
        if (!life->object) {
            return;
        }
    }
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, int executionOrder,
                                 std::uint8_t hooks) {
    Component* raw = component.get();
    raw->Object::SetName(Name());
    raw->Attach(this, executionOrder, hooks, CurrentInstance<ComponentRegistry>::Get().NextCreationStamp());
    components_.push_back(std::move(component));
    raw->RefreshState();
}

void GameObject::RemoveComponent(Component* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [component](const auto& owned) { return owned.get() == component; });
    if (it != components_.end()) {
        components_.erase(it);
    }
}

void GameObject::DestroyNow() {
    if (destroying_) {
        return;
    }
    destroying_ = true;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        components_[i]->RunDestroyCallbacks();
    }
    // Children after their parent, each subtree in order.
    while (!transform_.Children().empty()) {
        transform_.Children().front()->GetGameObject().DestroyNow();
    }
    MarkDead();
    transform_.Detach();
    transform_.parent_ = nullptr;
    auto owned = scene_->Release(*this);  // frees this object on return
}

void GameObject::CollectAll(std::vector<GameObject*>& out, bool includeInactive) {
    for (Scene* scene : CurrentInstance<SceneManager>::Get().LoadedScenes()) {
        std::vector<Transform*> stack(scene->roots_.rbegin(), scene->roots_.rend());
        while (!stack.empty()) {
            Transform* node = stack.back();
            stack.pop_back();
            GameObject& object = node->GetGameObject();
            if (!includeInactive && !object.activeInHierarchy_) {
                continue;
            }
            out.push_back(&object);
            const auto& children = node->Children();
            stack.insert(stack.end(), children.rbegin(), children.rend());
        }
    }
}

GameObject* GameObject::Find(std::string_view name) {
    std::vector<GameObject*> all;
    CollectAll(all, false);
    auto it = std::find_if(all.begin(), all.end(), [&](GameObject* o) { return o->Name() == name; });
    return it == all.end() ? nullptr : *it;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    std::vector<GameObject*> all;
    CollectAll(all, false);
    auto it = std::find_if(all.begin(), all.end(), [&](GameObject* o) { return o->CompareTag(tag); });
    return it == all.end() ? nullptr : *it;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> all;
    CollectAll(all, false);
    std::erase_if(all, [&](GameObject* o) { return !o->CompareTag(tag); });
    return all;
}

}  // namespace engine
