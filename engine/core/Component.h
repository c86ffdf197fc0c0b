#pragma once

#include <cstdint>

#include "engine/core/CancellationToken.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

// Which per-frame hooks a class overrides, so the loop only calls the ones that do something.
enum ComponentHooks : std::uint8_t {
    kHookUpdate = 1 << 0,
    kHookFixedUpdate = 1 << 1,
    kHookLateUpdate = 1 << 2,
};

// Behaviour attached to a game object. A class sets its place in the update order with
//   static constexpr int kExecutionOrder = -100;   (lower runs first; default 0)
// The engine calls the hooks; game code overrides the ones it needs, as public members (the
// loop checks which per-frame hooks a class overrides).
class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *gameObject_; }
    Transform& GetTransform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return enabledState_; }
    int ExecutionOrder() const { return executionOrder_; }

    template <class T>
    T* GetComponent() const;

    // Cancelled in this component's destroy step, before its memory goes.
    CancellationToken GetDestroyCancellationToken();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

protected:
    Component() = default;
    void DestroyNow() override;

private:
    friend class GameObject;
    friend class ComponentRegistry;
    friend class ActivationBatch;

    void Attach(GameObject* owner, int executionOrder, std::uint8_t hooks, std::uint64_t creationStamp);
    // Brings the enable state in line with the object's activity and the enabled flag.
    void RefreshState();
    void RunDestroyCallbacks();

    GameObject* gameObject_ = nullptr;
    CancellationTokenSource destroyCancellation_;
    std::uint64_t creationStamp_ = 0;
    int executionOrder_ = 0;
    std::uint8_t hooks_ = 0;
    bool enabled_ = true;
    bool enabledState_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool destroying_ = false;
};

}  // namespace engine

// GetComponent's body needs the full GameObject; it is defined there.
#include "engine/core/GameObject.h"
