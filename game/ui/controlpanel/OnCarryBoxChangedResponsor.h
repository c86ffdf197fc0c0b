#pragma once

// Shows or hides its HUD object as the player picks a box up or puts it down ("CarryChanged").

#include "engine/core/Component.h"
#include "game/world/interact/IOnCarryBoxHUDChange.h"

class OnCarryBoxChangedResponsor : public engine::Component, public IOnCarryBoxHUDChange {
public:
    // Set before the component is added: creation applies the start state.
    bool defaultActiveState = true;
    bool showOnCarryBox = true;

    OnCarryBoxChangedResponsor() = default;
    OnCarryBoxChangedResponsor(bool defaultActiveState, bool showOnCarryBox)
        : defaultActiveState(defaultActiveState), showOnCarryBox(showOnCarryBox) {}

    void OnPickUp() override;
    void OnDrop() override;

    // Subscribed from creation to destruction, active or not.
    void Awake() override;
    void OnDestroy() override;
};
