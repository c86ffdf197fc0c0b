#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) {
        pressed_ = false;
    }
    RefreshTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && UiSystem::GroupsAllowInteraction(GetGameObject());
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* graphic = targetGraphic_.Get()) {
        return graphic;
    }
    return GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    if (Graphic* previous = TargetGraphic(); previous && previous != graphic) {
        previous->SetTint(glm::vec4(1.f));
    }
    targetGraphic_ = graphic;
    RefreshTint();
}

void Selectable::SetTransition(Transition transition) {
    transition_ = transition;
    if (transition_ == Transition::None) {
        if (Graphic* graphic = TargetGraphic()) {
            graphic->SetTint(glm::vec4(1.f));
        }
    }
    RefreshTint();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    RefreshTint();
}

void Selectable::RefreshTint() {
    Graphic* graphic = TargetGraphic();
    if (!graphic || transition_ != Transition::ColorTint) {
        return;
    }
    const glm::vec4& color = !IsInteractable() ? colors_.disabledColor
                             : pressed_        ? colors_.pressedColor
                                               : colors_.normalColor;
    graphic->SetTint(color * colors_.colorMultiplier);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) {
        return;
    }
    pressed_ = true;
    RefreshTint();
    EventSystem::Current().SetSelectedGameObject(&GetGameObject());
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    RefreshTint();
}

void Selectable::OnUiDisable() {
    pressed_ = false;
    RefreshTint();
}

}  // namespace engine
