#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Calls onClick when clicked while interactable. Code that plays a click (a tutorial pressing the
// real button) calls onClick.Invoke() itself.
class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData&) override {
        if (IsInteractable()) {
            onClick.Invoke();
        }
    }
};

}  // namespace engine
