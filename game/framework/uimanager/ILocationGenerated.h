#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/framework/uimanager/ILocation.h"

namespace Vantor::UIManager::Runtime {

// Placed on a popup that sits under the PopupManager in its scene from the start: the location the
// manager registers it under, and what the catalogue's code generator writes for it.
class ILocationGenerated {
public:
    virtual ~ILocationGenerated() = default;

    virtual std::unique_ptr<ILocation> Location() const = 0;
    // A constructor call of the location class with the key as its quoted argument.
    virtual std::string LocationCode() const = 0;
    // The namespace of the carrier's own class, then that of the popup on its object when it has one.
    virtual std::vector<std::string> Namespaces() const = 0;

protected:
    static std::string ConstructorCall(std::string_view className, std::string_view argument);
    static std::vector<std::string> NamespacesOf(const engine::Component& carrier);
};

}  // namespace Vantor::UIManager::Runtime
