#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

// Plays the interface click when a finger goes down on its element.
class UIClickWithSfx : public engine::Component, public engine::IPointerDownHandler {
public:
    static constexpr const char* kClickSound = "sfx_ui_click";

    void OnPointerDown(engine::PointerEventData& eventData) override;
};
