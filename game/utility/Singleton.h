#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/utility/SingletonLookup.h"

// A scene component reachable as T::Instance(), found or made ("[Singleton-T]") on first read. It
// does not outlive its scene, and a newer copy simply takes the slot; duplicates are not removed.
template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() { return SingletonLookup::FoundOrCreated(_instance, "Singleton"); }

    // Derived classes that override this call it.
    void Awake() override { _instance = static_cast<T*>(this); }

protected:
    inline static engine::Ref<T> _instance;
};
