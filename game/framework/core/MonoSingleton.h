#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Vantor::Core::Runtime {

// A scene component reachable as T::Instance(). Each instance takes the slot when it is created, and
// the destruction of any instance empties it, even while a newer one lives. (The game's own
// singletons clear it only for the instance they hold; this base is the framework's.)
template <class T>
class MonoSingleton : public engine::Component {
public:
    static T* Instance() { return instance_.Get(); }

    // Derived classes that override these call them first.
    void Awake() override { instance_ = static_cast<T*>(this); }
    void OnDestroy() override { instance_.Reset(); }

private:
    inline static engine::Ref<T> instance_;
};

}  // namespace Vantor::Core::Runtime
