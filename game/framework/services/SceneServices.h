#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/framework/serialization/Element.h"
#include "game/framework/serialization/Entry.h"
#include "game/framework/services/IService.h"

namespace Vantor::Dravo::Runtime {

// The services of one scene: registered and initialised, in list order, when the component is
// created, and unregistered when it is destroyed. Context objects hang under this object and end with
// the scene. A scene builder hands the list to the constructor, since creation runs inside AddComponent.
class SceneServices : public engine::Component {
public:
    static constexpr int kExecutionOrder = -2;

    SceneServices() = default;
    explicit SceneServices(std::vector<Sarnel::Serialization::Element<IService<>>> services)
        : services(std::move(services)) {}

    const std::vector<Sarnel::Serialization::Element<IService<>>>& Services() const { return services; }

    // The engine's serialization hooks, over the stored shadow m_services.
    void OnBeforeSerialize();
    void OnAfterDeserialize();

    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<Sarnel::Serialization::Element<IService<>>> services;
    std::vector<std::unique_ptr<Sarnel::Serialization::Entry<IService<>>>> m_services;
};

}  // namespace Vantor::Dravo::Runtime
