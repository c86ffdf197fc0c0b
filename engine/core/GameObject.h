#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

namespace detail {

template <class T>
constexpr int ExecutionOrderOf() {
    if constexpr (requires { T::kExecutionOrder; }) {
        return T::kExecutionOrder;
    } else {
        return 0;
    }
}

template <class T>
constexpr std::uint8_t HooksOf() {
    std::uint8_t hooks = 0;
    if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>)
        hooks |= kHookUpdate;
    if (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
        hooks |= kHookFixedUpdate;
    if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
        hooks |= kHookLateUpdate;
    return hooks;
}

}  // namespace detail

// A named node of a scene with a transform and components. Scenes own their game objects.
class GameObject final : public Object {
public:
    // Creates an active object in the scene being built, or else in the active scene.
    static GameObject* Create(std::string name = "GameObject");
    static GameObject* Create(std::string name, Transform* parent);
    ~GameObject() override;

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Scene& GetScene() const { return *scene_; }

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    template <class T, class... Args>
    requires std::derived_from<T, Component> T* AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    // Self first, then descendants in hierarchy order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Self first, then each ancestor.
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Active objects only, across loaded scenes.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    void SetName(std::string name) override;

private:
    friend class Transform;
    friend class Scene;
    friend class Component;
    friend class SceneManager;
    friend class Object;

    explicit GameObject(std::string name);
    void DestroyNow() override;
    void AttachComponent(std::unique_ptr<Component> component, int executionOrder, std::uint8_t hooks);
    void RemoveComponent(Component* component);
    // Recomputes activity after a change of the own flag or of the parent chain.
    void RefreshActivity();
    void DestroyTree();
    static void CollectAll(std::vector<GameObject*>& out, bool includeInactive);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    Scene* scene_ = nullptr;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
};

template <class T, class... Args>
requires std::derived_from<T, Component> T* GameObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    const std::shared_ptr<ObjectLife> life = raw->Life();
    AttachComponent(std::move(component), detail::ExecutionOrderOf<T>(), detail::HooksOf<T>());
    // Its Awake may have destroyed it (or its object) already.
    return life->object ? raw : nullptr;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroying_) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> result;
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroying_) {
            result.push_back(match);
        }
    }
    return result;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) {
        return;
    }
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroying_) {
            out.push_back(match);
            if (firstOnly) {
                return;
            }
        }
    }
    for (std::size_t i = 0; i < transform_.ChildCount(); ++i) {
        transform_.GetChild(i)->GetGameObject().CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) {
            return;
        }
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* node = &transform_; node != nullptr; node = node->Parent()) {
        if (T* match = node->GetGameObject().GetComponent<T>()) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    std::vector<GameObject*> all;
    CollectAll(all, includeInactive);
    for (GameObject* object : all) {
        if (T* match = object->GetComponent<T>()) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<GameObject*> all;
    CollectAll(all, includeInactive);
    std::vector<T*> result;
    for (GameObject* object : all) {
        for (T* match : object->GetComponents<T>()) {
            result.push_back(match);
        }
    }
    return result;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
