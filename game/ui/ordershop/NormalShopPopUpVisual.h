#pragma once

// The order shop's show and hide: the panel settles from a slight zoom while the background dims
// and the screen fades in; on hide it shrinks away and fades out late.

#include "engine/core/Ref.h"
#include "game/utility/PopUpVisual.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine

class NormalShopPopUpVisual : public PopUpVisual {
public:
    static constexpr float kShowScale = 1.2f;

    engine::Ref<engine::Image> hoverImage;
    float darkenColorAlpha = 0.9f;
    engine::Ref<engine::CanvasGroup> popupGroup;
    engine::Ref<engine::RectTransform> popupTransform;

    engine::Tween Visual_Show() override;
    engine::Tween Visual_Hide() override;
};
