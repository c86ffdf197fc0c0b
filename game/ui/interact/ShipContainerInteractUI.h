#pragma once

// The prompt while the player carries a shelf's delivery container: throw, drop, and open or close.

#include "engine/core/Ref.h"
#include "game/ui/controlpanel/InputComponent.h"
#include "game/ui/interact/PatternInteract.h"
#include "game/world/furniture/IShipContainer.h"
#include "game/world/furniture/ShipContainerInteract.h"

class ShipContainerInteractUI final : public PatternInteract<IShipContainer, ShipContainerInteract> {
public:
    engine::Ref<InputComponent> ThrowButton;
    engine::Ref<InputComponent> DropButton;
    engine::Ref<InputComponent> OpenCloseButton;

    // The buttons are polled only between Bind and Realease.
    bool Stepping() const { return stepping; }

    void Update() override;

protected:
    void OnBind() override;
    void OnRealease() override;

private:
    void ShowButtons(bool show);

    bool stepping = false;
};
