#include "game/framework/uimanager/LayerManager.h"

#include <stdexcept>

namespace Vantor::UIManager::Runtime {

Layer& LayerManager::LayerOf(engine::GameObject& object) {
    Layer* layer = object.GetComponent<Layer>();
    if (!layer) {
        throw std::invalid_argument("'" + object.Name() + "' has no Layer");
    }
    return *layer;
}

}  // namespace Vantor::UIManager::Runtime
