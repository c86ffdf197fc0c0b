#pragma once

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/content/ControlPanelPrefab.h"
#include "game/ui/controlpanel/ControlPanel.h"
#include "game/ui/controlpanel/InputComponent.h"
#include "game/utility/UtilityUiWorld.h"

namespace testing_support {

// The store's control panel as its template builds it, with helpers to reach, tap and key its
// buttons.
class HudWorld : public UtilityUiWorld {
protected:
    void Build(int width = 1280, int height = 720) {
        engine::Screen::SetResolution(width, height);
        panel = BuildControlPanel();
        Step();
    }

    InputComponent* Button(InputType type) const {
        engine::Transform* found = panel->GetInteractive(type);
        return found ? found->GetGameObject().GetComponent<InputComponent>() : nullptr;
    }
    // The button's own group, a direct child of the panel.
    engine::GameObject& Group(InputType type) const {
        return Button(type)->GetTransform().Parent()->GetGameObject();
    }
    engine::UiRect ScreenRect(InputType type) const {
        return Button(type)->GetGameObject().GetComponent<engine::RectTransform>()->ScreenRect();
    }
    void ClickOn(InputType type) { Click(ScreenRect(type).Center()); }
    // Down in one frame, up in the next.
    void TapKey(engine::Key key) {
        engine::Input::SimulateKey(key, true);
        Step();
        engine::Input::SimulateKey(key, false);
        Step();
    }

    ControlPanel* panel = nullptr;
};

}  // namespace testing_support
