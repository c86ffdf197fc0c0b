/*
 * Polls the throw, drop and open/close buttons on every update while the prompt is bound, and
 * turns a click into a call on the bound action. Binding raises the flag that Update tests;
 * releasing lowers it and hides the buttons.
 */
#include "game/ui/interact/ShipContainerInteractUI.h"

#include "engine/core/GameObject.h"

void ShipContainerInteractUI::OnBind() {
    ShowButtons(true);
    stepping = true;
}

void ShipContainerInteractUI::OnRealease() {
    stepping = false;
    ShowButtons(false);
}

void ShipContainerInteractUI::ShowButtons(bool show) {
    for (const auto& button : {ThrowButton, DropButton, OpenCloseButton}) {
        if (button) {
            button->GetGameObject().SetActive(show);
        }
    }
}

void ShipContainerInteractUI::Update() {
    if (!stepping) {
        return;
    }
    // Throwing or dropping releases the prompt at once, so each button checks for its action anew.
    if (ThrowButton && ThrowButton->IsClick() && UserAction()) {
        UserAction()->ThrowBox();
        ThrowButton->ProcessDone();
    }
    if (DropButton && DropButton->IsClick() && UserAction()) {
        UserAction()->DropBox();
        DropButton->ProcessDone();
    }
    if (OpenCloseButton && OpenCloseButton->IsClick() && UserAction() && InteractModel()) {
        // The container's state at the moment of the click picks the call, so one button serves
        // both ways.
        if (InteractModel()->Opened()) {
            UserAction()->CloseContainer();
        } else {
            UserAction()->OpenContainer();
        }
        OpenCloseButton->ProcessDone();
    }
}
