#include "game/framework/uimanager/Transition.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/framework/uimanager/PopupManager.h"

namespace Vantor::UIManager::Runtime {

Transition<>::Hook& Transition<>::Hook::operator+=(const Action& action) {
    if (action) {
        actions_.Mutable().push_back(action);
    }
    return *this;
}

Transition<>::Hook& Transition<>::Hook::operator-=(const Action& action) {
    auto& actions = actions_.Mutable();
    const auto last = std::find(actions.rbegin(), actions.rend(), action);
    if (last != actions.rend()) {
        actions.erase(std::next(last).base());
    }
    return *this;
}

void Transition<>::Hook::operator()(IPopup& popup) const {
    // A callback that adds or removes one changes the next call, not this one.
    const std::vector<Action> actions = actions_.Get();
    for (const Action& action : actions) {
        action(popup);
    }
}

void Transition<>::Show(IPopup& popup) {
    PopupManager::Current().Push(popup);
    if (OnAfterPushToStack) {
        OnAfterPushToStack(popup);
    }
    ComponentOf(popup).GetGameObject().SetActive(true);
}

void Transition<>::Hide(IPopup& popup) {
    PopupManager::Current().Remove(popup);
    if (OnBeforePopFromStack) {
        OnBeforePopFromStack(popup);
    }
    ComponentOf(popup).GetGameObject().SetActive(false);
}

}  // namespace Vantor::UIManager::Runtime
