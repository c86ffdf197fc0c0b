#pragma once

// The price list's show and hide: the list area grows in over a darkening background while two
// decorations swing in about the vertical axis; the panel slides out to the left on hide.

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "game/utility/PopUpVisual.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class AllPriceTagPopUpVisual : public PopUpVisual {
public:
    static constexpr const char* kOpenSound = "open_pop_up";
    static constexpr float kHideX = -2000.f;

    engine::Ref<engine::Image> hoverBg;
    glm::vec4 darkenColor{0.f, 0.f, 0.f, 0.6f};
    engine::Ref<engine::RectTransform> popupRect;
    engine::Ref<engine::RectTransform> allProductRect;
    engine::Ref<engine::RectTransform> decorRotator;
    engine::Ref<engine::RectTransform> priceTagRotator;

    engine::Tween Visual_Show() override;
    engine::Tween Visual_Hide() override;
};
