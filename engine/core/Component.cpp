#include "engine/core/Component.h"

#include "engine/core/ActivationBatch.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/CurrentInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Component::~Component() {
    if (ComponentRegistry* registry = CurrentInstance<ComponentRegistry>::Find(); enabledState_ && registry) {
        registry->Unregister(this);
    }
}

Transform& Component::GetTransform() const {
    return gameObject_->GetTransform();
}

void Component::Attach(GameObject* owner, int executionOrder, std::uint8_t hooks,
                       std::uint64_t creationStamp) {
    gameObject_ = owner;
    executionOrder_ = executionOrder;
    hooks_ = hooks;
    creationStamp_ = creationStamp;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    RefreshState();
}

CancellationToken Component::GetDestroyCancellationToken() {
    return destroyCancellation_.Token();
}

void Component::RefreshState() {
    if (destroying_) {
        return;
    }
    // Awake runs once the object is active, even for a disabled component.
    if (!awoken_ && gameObject_->ActiveInHierarchy()) {
        if (ActivationBatch::IsDeferring()) {
            ActivationBatch::Defer(this);
            return;
        }
        awoken_ = true;
        // Awake may destroy this component, or its whole object, at once; the life block
        // outlives both, so it is what says whether `this` may still be touched.
        const std::shared_ptr<ObjectLife> life = Life();
        try {
            Awake();
        } catch (const std::exception& error) {
            Log::Error("Awake of '" + Name() + "' failed: " + error.what());
        }
        if (!life->object || destroying_) {
            return;
        }
    }
    const bool shouldBeEnabled = awoken_ && enabled_ && gameObject_->ActiveInHierarchy();
    if (shouldBeEnabled == enabledState_) {
        return;
    }
    enabledState_ = shouldBeEnabled;
    ComponentRegistry& registry = CurrentInstance<ComponentRegistry>::Get();
    try {
        if (shouldBeEnabled) {
            registry.Register(this);
            OnEnable();
        } else {
            registry.Unregister(this);
            OnDisable();
        }
    } catch (const std::exception& error) {
        Log::Error(std::string(shouldBeEnabled ? "OnEnable" : "OnDisable") + " of '" + Name() +
                   "' failed: " + error.what());
    }
}

void Component::RunDestroyCallbacks() {
    if (destroying_) {
        return;
    }
    if (enabledState_) {
        enabledState_ = false;
        CurrentInstance<ComponentRegistry>::Get().Unregister(this);
        try {
            OnDisable();
        } catch (const std::exception& error) {
            Log::Error("OnDisable of '" + Name() + "' failed: " + error.what());
        }
    }
    destroying_ = true;
    // Routines waiting on this component end now, while it still exists.
    destroyCancellation_.Cancel();
    if (awoken_) {
        try {
            OnDestroy();
        } catch (const std::exception& error) {
            Log::Error("OnDestroy of '" + Name() + "' failed: " + error.what());
        }
    }
    MarkDead();
}

void Component::DestroyNow() {
    RunDestroyCallbacks();
    gameObject_->RemoveComponent(this);  // frees this component
}

}  // namespace engine
