#pragma once

// A popup's show and hide as a scale and fade of its panel over a dimming background, with the
// popup sound on show; the screen takes no input while either plays.

#include "engine/core/Ref.h"
#include "game/utility/PopUpVisual.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine

class SimpleScalePopUpVisual : public PopUpVisual {
public:
    static constexpr const char* kOpenSound = "open_pop_up";

    engine::Ref<engine::Image> bg;
    float bgAlpha = 0.8f;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> popupRect;

    engine::Tween Visual_Show() override;
    engine::Tween Visual_Hide() override;

private:
    void SetInteractable(bool interactable) const;
};
