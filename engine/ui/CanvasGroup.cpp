#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.f, 1.f);
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (interactable_ != interactable) {
        interactable_ = interactable;
        RefreshSelectables();
    }
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (ignoreParentGroups_ != ignore) {
        ignoreParentGroups_ = ignore;
        RefreshSelectables();
    }
}

void CanvasGroup::RefreshSelectables() {
    for (Selectable* selectable : GetGameObject().GetComponentsInChildren<Selectable>(true)) {
        selectable->RefreshTint();
    }
}

}  // namespace engine
