#pragma once

// The slide of the payment screens: the pad comes in from the right and leaves to the right, and a
// column of correction keys docked on the pad's right slides out of it while there is something to
// correct.

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/utility/PopUpVisual.h"

namespace engine {
class RectTransform;
}

class PaymentPopUpVisual : public PopUpVisual {
public:
    static constexpr const char* kOpenSound = "open_pop_up";
    static constexpr float kOffScreenX = 1000.f;
    static constexpr float kShowSeconds = 0.3f;
    static constexpr float kHideSeconds = 0.5f;
    static constexpr float kDockInSeconds = 0.3f;
    static constexpr float kDockOutSeconds = 0.2f;

    engine::Ref<engine::RectTransform> padRect;
    // The pad's resting anchored position.
    glm::vec2 anchoredPosition{0.f};
    engine::Ref<engine::RectTransform> dockingRightBtns;
    // The column's shown anchored position; tucked away it sits anchoredDockingRightDeltaX beside it.
    glm::vec2 anchoredDockingRightPos{0.f};
    float anchoredDockingRightDeltaX = -120.f;

    engine::Tween Visual_Show() override;
    engine::Tween Visual_Hide() override;
    // The column tucked away at once.
    void DefaultDockingRightBtns();
    engine::Tween ToggleDockingRightBtns(bool show);

    glm::vec2 TuckedDockingRightPos() const {
        return {anchoredDockingRightPos.x + anchoredDockingRightDeltaX, anchoredDockingRightPos.y};
    }
};
