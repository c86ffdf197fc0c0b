#include "game/utility/image/ShinyTweener.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

void ShinyTweener::Restart() {
    sweep.Kill();
    if (!shine) {
        return;
    }
    engine::Ref<engine::RectTransform> band = shine;
    band->GetGameObject().SetActive(true);
    band->SetAnchoredPosition({fromX, band->AnchoredPosition().y});
    sweep = engine::Engine::Current()
                .Tweens()
                .Virtual<float>(fromX, toX, duration,
                                [band](float x) {
                                    if (band) {
                                        band->SetAnchoredPosition({x, band->AnchoredPosition().y});
                                    }
                                })
                .SetEase(engine::Ease::InOutQuad)
                .SetTarget(this)
                .OnKill([band] {
                    if (band) {
                        band->GetGameObject().SetActive(false);
                    }
                });
}

void ShinyTweener::OnDisable() {
    sweep.Kill();
}
