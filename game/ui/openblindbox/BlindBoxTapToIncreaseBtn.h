#pragma once

#include <functional>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

// The full-screen tap gauge of the blind-box screen: each tap fills it by valueIncreasePerTap and
// shakes the box; 1.3 s after the last tap it drains by valuedDecreasePerFrame every physics step.
// Full, it calls its callback once and hides.
class BlindBoxTapToIncreaseBtn : public engine::Component {
public:
    static constexpr const char* TapSound = "sfx_ui_click";
    static constexpr const char* TapAnimation = "loop_tap";
    static constexpr float BarSeconds = 0.1f;
    static constexpr float AfterTapSeconds = 0.2f;

    engine::Ref<engine::SkeletonAnimation> skeletonGraphic;
    engine::Ref<engine::Button> tapButton;
    float valueIncreasePerTap = 0.1f;
    float valuedDecreasePerFrame = 0.01f;
    engine::Ref<engine::Slider> visualSlider;
    std::function<void()> onFinishedPressing;
    float currentvalue = 0.f;
    bool inIncreasing = false;

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // Shown empty, calling onFinished once when full.
    void Show(std::function<void()> onFinished);
    // Hidden and empty, with no callback.
    void ResetState();
    // One tap on the full screen.
    void OnTap();

private:
    void SetValue(float value);

    engine::Tween tapAnimation;
};
