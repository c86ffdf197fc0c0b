#pragma once

// The counter overlay's show: the leave button slides in from the right, and the overlay takes
// taps once it is in. It hides at once.

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/utility/PopUpVisual.h"

class CashierMountingPopUpVisual : public PopUpVisual {
public:
    static constexpr float kSlideFrom = 350.f;
    static constexpr float kSlideSeconds = 0.5f;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Transform> leaveCounterBtnParent;

    engine::Tween Visual_Show() override;
    engine::Tween Visual_Hide() override;
};
