#pragma once

// Opens and closes the ad test panel over the loaded scene with F9. The panel drives the scene's
// ad units; kinds the scene carries no unit for get stand-in units of the ad network, so the panel
// can show a rewarded ad or an interstitial in any scene.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/Key.h"

class AdTestPanelKey : public engine::Component {
public:
    static constexpr engine::Key kKey = engine::Key::F9;

    // On a new object that survives scene loads.
    static AdTestPanelKey* Create();

    void Update() override;

    // Builds the panel in the active scene on first use, or shows it again.
    engine::GameObject& Open();
    void Toggle();
    engine::GameObject* Panel() const { return panel_.Get(); }

private:
    engine::Ref<engine::GameObject> panel_;
};
