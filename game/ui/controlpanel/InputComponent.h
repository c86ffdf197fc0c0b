#pragma once

// One on-screen action button of the store's HUD: it latches a press until the player's input
// consumes it, and a holdable one also reports being held until the finger is lifted.

#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Component.h"
#include "engine/input/Key.h"
#include "engine/ui/PointerHandlers.h"
#include "game/world/player/IInputComponent.h"
#include "game/world/player/InputType.h"

class InputComponent : public engine::Component,
                       public IInputComponent,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler {
public:
    InputType type = InputType::Jump;
    // The button also reports being held.
    bool holdable = false;
    // Presses within this many seconds of game time after an accepted press are ignored.
    float clickCooldown = 0.1f;
    // A desktop key that presses the button the way a finger does; None for no key.
    engine::Key boundKey = engine::Key::None;

    bool InClickCooldown() const { return inClickCooldown; }
    // A press not yet consumed.
    bool IsClick() const { return isClick; }
    // The finger is down on a holdable button.
    bool IsHold() const { return isHold; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    InputType Type() const override { return type; }
    bool IsUse() const override { return isClick || isHold; }
    void ProcessDone() override { isClick = false; }

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartCooldown();
    void EndCooldown();

    bool inClickCooldown = false;
    bool isClick = false;
    bool isHold = false;
    engine::CancellationTokenSource cooldown_;
};
