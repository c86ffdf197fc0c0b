#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/framework/uimanager/ILocationGenerated.h"
#include "game/framework/uimanager/locations/ResourceLocation.h"

namespace Vantor::UIManager::Runtime::Locations {

class ResourceLocationGenerated : public engine::Component, public ILocationGenerated {
public:
    std::string key;

    std::unique_ptr<ILocation> Location() const override { return std::make_unique<ResourceLocation>(key); }
    std::string LocationCode() const override { return ConstructorCall("ResourceLocation", key); }
    std::vector<std::string> Namespaces() const override { return NamespacesOf(*this); }
};

}  // namespace Vantor::UIManager::Runtime::Locations
