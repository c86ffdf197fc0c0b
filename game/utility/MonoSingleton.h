#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The base of the game's scene singletons: the newest instance is reachable as T::Instance(), and
// only destroying the very instance held empties the slot, so an older copy going away leaves a
// newer one reachable. Nothing is found or made on demand.
template <class T>
class MonoSingleton : public engine::Component {
public:
    static T* Instance() { return instance_.Get(); }

    // Derived classes that override these call them.
    void Awake() override { instance_ = static_cast<T*>(this); }
    void OnDestroy() override {
        if (instance_.Get() == static_cast<T*>(this)) {
            instance_.Reset();
        }
    }

private:
    inline static engine::Ref<T> instance_;
};
