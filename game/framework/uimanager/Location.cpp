#include "game/framework/uimanager/Location.h"

#include <typeindex>

#include "engine/core/TypeName.h"

namespace Vantor::UIManager::Runtime {

std::string Location::Generated(const ILocation& location) {
    return engine::FullTypeName(std::type_index(typeid(location))) + "." + location.Key();
}

}  // namespace Vantor::UIManager::Runtime
