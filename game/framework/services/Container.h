#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/statics/StaticSlot.h"

namespace Vantor::Dravo::Runtime {

// The two static slots of type T: the registered service and the context object of the services
// bound to T. Both start empty; the context reads empty again once its object is destroyed.
template <class T>
class Container {
public:
    Container() = delete;

    static constinit inline framework::StaticSlot<T*> Impl;
    static constinit inline framework::StaticSlot<engine::Ref<engine::GameObject>> Context;
};

}  // namespace Vantor::Dravo::Runtime
