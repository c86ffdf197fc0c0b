#pragma once

// The invisible tap-through button a tutorial lays over a lifted control: a tap runs the action the
// step registered (pressing the real control), or nothing while none is set.

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

class TutorialInteract : public engine::Component, public engine::IPointerClickHandler {
public:
    std::function<void()> onClickInteract;

    void RegisterClickAction(std::function<void()> action) { onClickInteract = std::move(action); }
    void RemoveClickAction() { onClickInteract = nullptr; }

    void OnPointerClick(engine::PointerEventData& eventData) override;
};
