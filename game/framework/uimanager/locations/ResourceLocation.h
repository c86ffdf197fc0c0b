#pragma once

#include <string>

#include "game/framework/uimanager/ILocation.h"

namespace Vantor::UIManager::Runtime::Locations {

// A template among the engine's built-in resources, by path.
class ResourceLocation : public ILocation {
public:
    explicit ResourceLocation(std::string location) : location(std::move(location)) {}

    engine::Prefab LoadTemplate() const override;
    std::string Key() const override { return location; }

    std::string location;
};

}  // namespace Vantor::UIManager::Runtime::Locations
