#pragma once

#include <string>

#include "game/framework/uimanager/ILocation.h"

namespace Vantor::UIManager::Runtime::Locations {

// A template in the asset catalogue, by key; the lookup answers at once.
class CatalogLocation : public ILocation {
public:
    explicit CatalogLocation(std::string key) : key(std::move(key)) {}

    engine::Prefab LoadTemplate() const override;
    std::string Key() const override { return key; }

    std::string key;
};

}  // namespace Vantor::UIManager::Runtime::Locations
