#pragma once

// The invisible tap-through button a tutorial lays over a lifted control: a tap runs the action the
// step registered (pressing the real control), or nothing while none is set.

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class GameObject;
}

class TutorialInteract : public engine::Component, public engine::IPointerClickHandler {
public:
    std::function<void()> onClickInteract;

    void RegisterClickAction(std::function<void()> action) { onClickInteract = std::move(action); }
    void RemoveClickAction() { onClickInteract = nullptr; }

    void OnPointerClick(engine::PointerEventData& eventData) override;

    // Presses a real control as a finger would: pointer down, up and click to the handlers on its
    // object, so a latching action button sees its own press.
    static void PressControl(engine::GameObject& control);
};
