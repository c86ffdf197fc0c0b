#include "game/framework/uimanager/Layer.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Vantor::UIManager::Runtime {

void Layer::Set(int newOrder) {
    order = newOrder;
    if (GetGameObject().ActiveSelf()) {
        SetOrder();
    }
}

void Layer::SetOrder() {
    engine::Canvas* root = rootCanvas.Get();
    if (!root || root->SortingOrder() == order) {
        return;
    }
    root->SetSortingOrder(order);
    const std::size_t count = std::min(otherCanvas.size(), ordersRelative.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (engine::Canvas* canvas = otherCanvas[i].Get()) {
            canvas->SetSortingOrder(order + ordersRelative[i]);
        }
    }
}

void Layer::Awake() {
    engine::Canvas* canvas = GetComponent<engine::Canvas>();
    if (!canvas) {
        canvas = GetGameObject().AddComponent<engine::Canvas>();
    }
    canvas->SetOverrideSorting(true);
    if (!rootCanvas) {
        rootCanvas = canvas;
    }
}

void Layer::OnEnable() {
    SetOrder();
}

}  // namespace Vantor::UIManager::Runtime
