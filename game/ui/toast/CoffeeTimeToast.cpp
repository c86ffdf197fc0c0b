/*
 * Builds one tween sequence that reveals the banner, drives the car in, turns its wheels and
 * counts down before switching the banner off. Visual_Show sets the start state directly, then
 * inserts each step at an absolute time, so the entrance tweens run together and the text changes
 * on whole seconds. The sequence has this object as its target, which is how a later Visual_Show
 * or Visual_Hide finds and completes it.
 */
#include "game/ui/toast/CoffeeTimeToast.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

std::string CoffeeTimeToast::CountDownText(int seconds) {
    std::string text = kCountDownFormat;
    // Swaps the three placeholder characters for the number, so 2 gives "Ads break in 2s...". The
    // format must keep its "{0}": without it find returns npos and replace throws.
    text.replace(text.find("{0}"), 3, std::to_string(seconds));
    return text;
}

engine::Tween CoffeeTimeToast::Visual_Show() {
    engine::TweenManager& tweens = engine::Engine::Current().Tweens();
    // Has to come before the start state is set, so that finishing an earlier run cannot overwrite
    // the width, car position and active flags set below.
    tweens.Complete(this);

    if (mask) {
        // Only the width is animated, so the height must be right from the start: the container's,
        // or the mask's own without a container.
        const float height = container ? container->SizeDelta().y : mask->SizeDelta().y;
        mask->SetSizeDelta({0.f, height});
        mask->GetGameObject().SetActive(true);
    }
    if (carDecor) {
        carDecor->SetAnchoredPosition({kCarStartX, 0.f});
        carDecor->GetGameObject().SetActive(true);
    }
    if (container) {
        container->GetGameObject().SetActive(true);
    }

    engine::Sequence sequence = tweens.CreateSequence();
    // The callbacks hold their own references and test them on each call, because a part may be
    // destroyed while the sequence runs.
    engine::Ref<engine::RectTransform> maskRect = mask;
    engine::Ref<engine::RectTransform> car = carDecor;
    sequence.Insert(0.f, tweens
                             .To<float>([maskRect] { return maskRect ? maskRect->SizeDelta().x : 0.f; },
                                        [maskRect](float width) {
                                            if (maskRect) {
                                                maskRect->SetSizeDelta({width, maskRect->SizeDelta().y});
                                            }
                                        },
                                        kMaskWidth, kEntranceSeconds)
                             .SetEase(engine::Ease::OutCubic));
    sequence.Insert(0.f, tweens
                             .To<float>([car] { return car ? car->AnchoredPosition().x : 0.f; },
                                        [car](float x) {
                                            if (car) {
                                                car->SetAnchoredPosition({x, car->AnchoredPosition().y});
                                            }
                                        },
                                        kCarEndX, kEntranceSeconds)
                             .SetEase(engine::Ease::OutCubic));
    for (const engine::Ref<engine::RectTransform>& wheel : {wheel1, wheel2}) {
        if (!wheel) {
            continue;
        }
        // One turn backwards from wherever the wheel stands.
        const glm::vec3 start = wheel->LocalEulerAngles();
        // The turn is added to the captured start angle, not to the current one, so steps do not
        // pile up. A wheel at 30 degrees ends at -330, the same pose, and repeated shows do not
        // drift.
        sequence.Insert(
            0.f, tweens
                     .Virtual<float>(0.f, -360.f, kEntranceSeconds,
                                     [wheel, start](float turned) {
                                         if (wheel) {
                                             wheel->SetLocalEulerAngles(start + glm::vec3(0.f, 0.f, turned));
                                         }
                                     })
                     .SetEase(engine::Ease::OutCubic));
    }

    engine::Ref<engine::Text> text = countDownTimeText;
    for (int left = kCountFrom; left >= 0; --left) {
        // Counting from 2, this places "2" at 0 s, "1" at 1 s and "0" at 2 s.
        sequence.InsertCallback(static_cast<float>(kCountFrom - left), [text, left] {
            if (text) {
                text->SetText(CountDownText(left));
            }
        });
    }
    engine::Ref<engine::RectTransform> banner = container;
    // One second after the last number, at 3 s, so the 0 stays readable for a full second.
    sequence.InsertCallback(static_cast<float>(kCountFrom + 1), [banner] {
        if (banner) {
            banner->GetGameObject().SetActive(false);
        }
    });
    sequence.SetTarget(this);
    return sequence;
}

engine::Tween CoffeeTimeToast::Visual_Hide() {
    engine::Engine::Current().Tweens().Complete(this);
    return {};
}
