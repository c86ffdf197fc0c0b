#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

// The on-demand lookup of the component singletons that are found or made on first read.
class SingletonLookup {
public:
    SingletonLookup() = delete;

    // The slot's live instance; else the first active T in the loaded scenes; else a new object
    // "[<prefix>-<T without namespace>]" with a T, whose creation hook fills the slot while it is
    // added.
    template <class T>
    static T* FoundOrCreated(engine::Ref<T>& slot, const char* prefix) {
        if (!slot) {
            slot = engine::GameObject::FindObjectOfType<T>();
        }
        if (!slot) {
            engine::GameObject* holder =
                engine::GameObject::Create("[" + std::string(prefix) + "-" + engine::TypeName<T>() + "]");
            slot = holder->AddComponent<T>();
        }
        return slot.Get();
    }
};
