#include "game/framework/services/SceneServices.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "game/framework/services/IInitialize.h"
#include "game/framework/services/Service.h"

namespace Vantor::Dravo::Runtime {

void SceneServices::OnBeforeSerialize() {
    Sarnel::Serialization::Entry<>::Serialize(m_services, services);
}

void SceneServices::OnAfterDeserialize() {
    Sarnel::Serialization::Entry<>::Deserialize(m_services, services);
}

void SceneServices::Awake() {
    for (std::size_t i = 0; i < services.size(); ++i) {
        if (!services[i]) {
            throw std::logic_error("SceneServices of '" + Name() + "': entry " + std::to_string(i) +
                                   " holds no service");
        }
    }
    for (const auto& service : services) {
        service->Register();
    }
    for (const auto& service : services) {
        if (auto* initialize = dynamic_cast<IInitialize<>*>(service.Get())) {
            Service::Initialize(*initialize, &GetTransform());
        }
    }
}

void SceneServices::OnDestroy() {
    for (const auto& service : services) {
        if (service) {
            service->UnRegister();
        }
    }
}

}  // namespace Vantor::Dravo::Runtime
