#include "game/framework/uimanager/locations/CatalogLocation.h"

#include "engine/runtime/Engine.h"

namespace Vantor::UIManager::Runtime::Locations {

engine::Prefab CatalogLocation::LoadTemplate() const {
    return engine::Engine::Current().Assets().GetPrefab(key);
}

}  // namespace Vantor::UIManager::Runtime::Locations
