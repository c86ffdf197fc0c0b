#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/utility/SingletonLookup.h"

// One instance of T for the whole run: the first one created keeps its object across scene loads,
// later copies destroy their own objects (at the end of the frame) as they are created. Reading Instance()
// with none alive takes the first active T in the loaded scenes, else makes "[PersistentSingleton-T]".
template <class T>
class PersistentSingleton : public engine::Component {
public:
    static T* Instance() { return SingletonLookup::FoundOrCreated(_instance, "PersistentSingleton"); }

    // Derived classes that override this call it first; a copy's object is going at the end of
    // the frame (GetGameObject().IsDestroyPending()).
    void Awake() override {
        if (!_instance) {
            _instance = static_cast<T*>(this);
            DontDestroyOnLoad(this);
        } else if (_instance.Get() != static_cast<T*>(this)) {
            Destroy(&GetGameObject());
        }
    }

protected:
    inline static engine::Ref<T> _instance;
};
