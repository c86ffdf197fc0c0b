#pragma once

#include <string>

#include "engine/assets/Prefab.h"

namespace Vantor::UIManager::Runtime {

// Where a popup template comes from.
class ILocation {
public:
    virtual ~ILocation() = default;
    // The empty handle when nothing is there.
    virtual engine::Prefab LoadTemplate() const = 0;
    virtual std::string Key() const = 0;
};

}  // namespace Vantor::UIManager::Runtime
