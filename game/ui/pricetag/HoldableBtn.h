#pragma once

// A button that fires once when pressed and keeps firing while held: after 1 s, then at halving
// intervals down to every 0.2 s, counted on the fixed physics step.

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

class HoldableBtn : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
public:
    static constexpr const char* kClickSound = "sfx_ui_click";

    float holdFireEventIntervalStart = 1.f;
    float holdFireEventMin = 0.2f;
    // Set, the button ignores presses and stops repeating.
    bool freezeInteraction = false;
    bool holding = false;
    float holdCounter = 0.f;
    float actualHoldFireEvent = 0.f;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void FixedUpdate() override;
    // A button hidden while held stops with it.
    void OnDisable() override;
    virtual void SetInteractable(bool value) { freezeInteraction = value; }

    // The press as the pointer makes it, for callers without a pointer.
    void Press();
    void Release();

protected:
    virtual void OnClickChangeValue() = 0;
};
