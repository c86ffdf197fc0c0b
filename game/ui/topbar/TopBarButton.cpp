/*
 * Looks up the Button on the same object and routes its clicks to the derived class's OnClick;
 * without one it logs an error and attaches nothing.
 */
#include "game/ui/topbar/TopBarButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

void TopBarButton::Awake() {
    btn = GetGameObject().GetComponent<engine::Button>();
    if (!btn) {
        engine::Log::Error("TopBarButton: no button on '" + GetGameObject().Name() + "'");
        return;
    }
    btn->onClick.AddListener([this] { OnClick(); });
}
