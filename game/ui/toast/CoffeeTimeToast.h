#pragma once

// The coffee-break banner that counts down, 2, 1, 0, before a forced ad: a mask reveals it while a
// small car drives across.

#include <string>

#include "engine/core/Ref.h"
#include "game/utility/PopUpVisual.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class CoffeeTimeToast : public PopUpVisual {
public:
    static constexpr const char* kCountDownFormat = "Ads break in {0}s...";
    static constexpr int kCountFrom = 2;
    static constexpr float kEntranceSeconds = 0.3f;
    static constexpr float kMaskWidth = 800.f;
    static constexpr float kCarStartX = -420.f;
    static constexpr float kCarEndX = 440.f;

    engine::Ref<engine::RectTransform> container;
    engine::Ref<engine::Text> countDownTimeText;
    engine::Ref<engine::RectTransform> mask;
    engine::Ref<engine::RectTransform> carDecor;
    engine::Ref<engine::RectTransform> wheel1;
    engine::Ref<engine::RectTransform> wheel2;

    static std::string CountDownText(int seconds);

    // Lasts 3 s and ends with the banner switched off; a new show completes a running one first.
    engine::Tween Visual_Show() override;
    // Ends a running countdown at once.
    engine::Tween Visual_Hide() override;
};
