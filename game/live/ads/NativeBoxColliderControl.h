#pragma once

// Keeps the tap area of a native-ad element in the world off while a screen covers it: on every
// physics step its box collider is on only while no popup is open or the popup on top is one the
// player works beside the ad (the counter overlay and the two payment screens).

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "game/framework/uimanager/IPopup.h"

class NativeBoxColliderControl : public engine::Component {
public:
    using IPopup = Vantor::UIManager::Runtime::IPopup;

    explicit NativeBoxColliderControl(engine::BoxCollider* collider) : boxCollider(collider) {}

    void FixedUpdate() override;

    // Whether the tap area stays on under this top popup of the current scene: the catalogue's
    // counter overlay and payment screens (by the key they are registered under), or a screen of a
    // type allowed with AllowOver.
    static bool KeepsTapArea(IPopup& popup);
    // Screens derived from those three keep the tap area too; they are allowed by type here.
    template <class Screen>
    static void AllowOver() {
        allowedTypes.push_back([](IPopup& popup) { return dynamic_cast<Screen*>(&popup) != nullptr; });
    }
    static void ClearAllowed() { allowedTypes.clear(); }

private:
    static inline std::vector<std::function<bool(IPopup&)>> allowedTypes;

    engine::Ref<engine::BoxCollider> boxCollider;
};
