#pragma once

#include <string>

#include "game/framework/uimanager/ILocation.h"

namespace Vantor::UIManager::Runtime {

class Location {
public:
    Location() = delete;

    // The registry key of a location: its class's full name, a point, and its key, so two kinds of
    // location never share a key.
    static std::string Generated(const ILocation& location);
};

}  // namespace Vantor::UIManager::Runtime
