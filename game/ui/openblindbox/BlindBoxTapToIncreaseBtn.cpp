/*
 * Runs a gauge that taps fill and time drains. OnTap raises currentvalue at once and lets the bar
 * catch up in a tween, while inIncreasing holds off the drain in FixedUpdate until that tween's
 * last callback. Reaching 1 resets and hides the gauge, then runs the callback given to Show.
 */
#include "game/ui/openblindbox/BlindBoxTapToIncreaseBtn.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "game/utility/SkeletonAnimExtension.h"
#include "game/utility/UXUtility.h"

void BlindBoxTapToIncreaseBtn::Awake() {
    if (tapButton) {
        tapButton->onClick.AddListener([this] { OnTap(); });
    }
}

void BlindBoxTapToIncreaseBtn::OnDestroy() {
    tapAnimation.Kill();
}

void BlindBoxTapToIncreaseBtn::Show(std::function<void()> onFinished) {
    ResetState();
    onFinishedPressing = std::move(onFinished);
    GetGameObject().SetActive(true);
}

void BlindBoxTapToIncreaseBtn::ResetState() {
    // The killed animation can no longer clear inIncreasing through its callback, so the flag is
    // cleared by hand.
    tapAnimation.Kill();
    inIncreasing = false;
    onFinishedPressing = nullptr;
    SetValue(0.f);
    GetGameObject().SetActive(false);
}

void BlindBoxTapToIncreaseBtn::SetValue(float value) {
    currentvalue = value;
    if (visualSlider) {
        visualSlider->SetValueWithoutNotify(value);
    }
}

void BlindBoxTapToIncreaseBtn::OnTap() {
    UXUtility::PlaySfx(TapSound);
    // The former tap's animation is ended before the flag is set, so its closing callback cannot
    // switch the drain back on during this tap.
    tapAnimation.Complete();
    inIncreasing = true;
    currentvalue = std::clamp(currentvalue + valueIncreasePerTap, 0.f, 1.f);
    if (currentvalue >= 1.f) {
        // The callback is taken out first because ResetState clears it, and called last so that it
        // may call Show again without its new state being wiped.
        std::function<void()> finished = std::exchange(onFinishedPressing, nullptr);
        const float full = currentvalue;
        ResetState();
        // ResetState has zeroed the value; the full one is put back, and FixedUpdate leaves a
        // value of 1 alone.
        currentvalue = full;
        if (finished) {
            finished();
        }
        return;
    }

    auto& tweens = engine::Engine::Current().Tweens();
    engine::Sequence sequence = tweens.CreateSequence();
    if (visualSlider) {
        engine::Ref<engine::Slider> bar = visualSlider;
        sequence.Append(tweens.To<float>([bar] { return bar ? bar->Value() : 0.f; },
                                         [bar](float value) {
                                             if (bar) {
                                                 bar->SetValueWithoutNotify(value);
                                             }
                                         },
                                         currentvalue, BarSeconds));
    } else {
        // Without a bar the same time passes, so the drain starts no sooner.
        sequence.AppendInterval(BarSeconds);
    }
    if (skeletonGraphic) {
        sequence.Append(SkeletonAnimExtension::PlaySkeletonAsTween(*skeletonGraphic, 0, TapAnimation));
    } else {
        sequence.AppendInterval(1.f);
    }
    sequence.AppendInterval(AfterTapSeconds);
    sequence.AppendCallback([this] { inIncreasing = false; });
    sequence.SetTarget(this);
    tapAnimation = sequence;
}

void BlindBoxTapToIncreaseBtn::FixedUpdate() {
    if (inIncreasing || currentvalue <= 0.f || currentvalue >= 1.f) {
        return;
    }
    // At 0.01 a step, a gauge at 0.5 is empty after about 50 steps.
    SetValue(std::max(0.f, currentvalue - valuedDecreasePerFrame));
}
