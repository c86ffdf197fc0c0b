#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/framework/uimanager/ILocationGenerated.h"
#include "game/framework/uimanager/locations/CatalogLocation.h"

namespace Vantor::UIManager::Runtime::Locations {

class CatalogLocationGenerated : public engine::Component, public ILocationGenerated {
public:
    std::string path;

    std::unique_ptr<ILocation> Location() const override { return std::make_unique<CatalogLocation>(path); }
    std::string LocationCode() const override { return ConstructorCall("CatalogLocation", path); }
    std::vector<std::string> Namespaces() const override { return NamespacesOf(*this); }
};

}  // namespace Vantor::UIManager::Runtime::Locations
