#pragma once

#include <memory>
#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/services/Container.h"
#include "game/framework/services/GlobalServices.h"
#include "game/framework/services/IInitialize.h"
#include "game/framework/statics/StaticSlot.h"

namespace Vantor::Dravo::Runtime {

// The static service locator and the start-up of the global services.
class Service {
public:
    Service() = delete;

    // The service registered for T; nullptr when there is none.
    template <class T>
    static T* Get() {
        return Container<T>::Impl;
    }

    // Gives the service its context object first when it needs one, then runs its OnInitialize.
    static void Initialize(IInitialize<>& initialize, engine::Transform* parent);
    // A new object "[<service class without namespace>]" under parent.
    static engine::GameObject* CreateContext(std::type_index serviceType, engine::Transform* parent);

    // The bootstrap, called once per run with the engine up and before the first scene loads: creates
    // "[Global Services]" (kept across scenes), loads the GlobalServices list from the asset catalogue
    // under the current platform's key or else the key without a platform name, registers every
    // service in list order, then initialises, in list order, those that implement IInitialize.
    // Throws ServiceBootstrapError, naming the cause, when no list loads, when the list cannot be read,
    // or when a service's Register or OnInitialize throws; the game must not go on without services.
    static void OnAfterAssembliesLoaded();

private:
    static constinit inline framework::StaticSlot<engine::Ref<engine::GameObject>> ContextRoot;
    // The services live as long as the run, held by their list.
    static constinit inline framework::StaticSlot<std::shared_ptr<GlobalServices>> globalServices;
};

}  // namespace Vantor::Dravo::Runtime
