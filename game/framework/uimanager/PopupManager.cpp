#include "game/framework/uimanager/PopupManager.h"

#include <algorithm>
#include <stdexcept>

#include "game/framework/uimanager/ILocationGenerated.h"
#include "game/framework/uimanager/LayerManager.h"
#include "game/framework/uimanager/Location.h"

namespace Vantor::UIManager::Runtime {
namespace {

engine::Ref<IPopup> RefTo(IPopup& popup) {
    return engine::Ref<IPopup>::Of(&ComponentOf(popup), &popup);
}

}  // namespace

PopupManager& PopupManager::Current() {
    PopupManager* manager = Instance();
    if (!manager) {
        throw std::logic_error("No PopupManager is loaded");
    }
    return *manager;
}

void PopupManager::Push(IPopup& popup) {
    stack.push_back(RefTo(popup));
}

void PopupManager::Remove(IPopup& popup) {
    const auto uppermost = std::find_if(stack.rbegin(), stack.rend(), [&](const engine::Ref<IPopup>& entry) {
        return entry.Get() == &popup;
    });
    if (uppermost != stack.rend()) {
        stack.erase(std::next(uppermost).base());
    }
}

bool PopupManager::TryPeek(IPopup*& popup) {
    DropDestroyedTop();
    popup = stack.empty() ? nullptr : stack.back().Get();
    return popup != nullptr;
}

bool PopupManager::TryPop(IPopup*& popup) {
    if (!TryPeek(popup)) {
        return false;
    }
    stack.pop_back();
    return true;
}

std::vector<IPopup*> PopupManager::ToList() const {
    std::vector<IPopup*> list;
    for (auto entry = stack.rbegin(); entry != stack.rend(); ++entry) {
        if (IPopup* popup = entry->Get()) {
            list.push_back(popup);
        }
    }
    return list;
}

void PopupManager::Awake() {
    MonoSingleton::Awake();
    for (IPopup* popup : GetGameObject().GetComponentsInChildren<IPopup>(true)) {
        engine::GameObject& object = ComponentOf(*popup).GetGameObject();
        if (object.ActiveSelf()) {
            Push(*popup);
        }
        if (const auto* generated = object.GetComponent<ILocationGenerated>()) {
            const std::string key = Location::Generated(*generated->Location());
            if (!popups.emplace(key, RefTo(*popup)).second) {
                throw std::invalid_argument("An item with the same key has already been added. Key: " + key);
            }
        }
    }
}

void PopupManager::Start() {
    LayerManager::Apply(LayerManager::DefaultOrder, *this);
}

void PopupManager::DropDestroyedTop() {
    while (!stack.empty() && !stack.back()) {
        stack.pop_back();
    }
}

}  // namespace Vantor::UIManager::Runtime
