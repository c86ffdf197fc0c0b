#pragma once

#include "game/utility/IPopupStack.h"

// The popup stack of the framework: its static show and hide steps and the current scene's
// PopupManager. Bound at start-up so PopUpUtility animates real popups.
class PopupManagerStack final : public IPopupStack {
public:
    void Show(engine::Component& popup) override;
    void Hide(engine::Component& popup) override;
    bool TryPeek(engine::Component*& popup) const override;

    // Binds an instance to PopUpUtility and stores PopUpUtility's show and hide in the framework's
    // transition slots.
    static void Install();
};
