#include "game/framework/uimanager/locations/ResourceLocation.h"

#include "engine/assets/Resources.h"

namespace Vantor::UIManager::Runtime::Locations {

engine::Prefab ResourceLocation::LoadTemplate() const {
    return engine::Resources::Load(location);
}

}  // namespace Vantor::UIManager::Runtime::Locations
