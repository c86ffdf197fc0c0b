#pragma once

// A popup's show and hide played by its animator: the open or close state runs for its estimated
// time, during which the screen takes no input.

#include <string>

#include "engine/core/Ref.h"
#include "game/utility/PopUpVisual.h"

namespace engine {
class Animator;
class CanvasGroup;
class Sequence;
}  // namespace engine

class AnimatorPopUpVisual : public PopUpVisual {
public:
    engine::Ref<engine::Animator> popupAnimator;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float estimatedOpenTime = 1.f;
    std::string openAnimation = "Open";
    float estimatedCloseTime = 1.f;
    std::string closeAnimation = "Close";

    // Empty sequences while the matching flag is off.
    engine::Tween Visual_Show() override;
    engine::Tween Visual_Hide() override;

private:
    engine::Sequence Play(bool enabled, const std::string& state, float seconds);
};
