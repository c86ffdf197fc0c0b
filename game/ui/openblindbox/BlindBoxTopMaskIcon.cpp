/*
 * Drives one icon slot: SetIcon shows a picture directly, while PlayEffect punches the slot, swaps
 * the picture after a short delay and starts a pulsing glow. The two stored tweens let ResetState
 * and OnDestroy stop the punch and the glow.
 */
#include "game/ui/openblindbox/BlindBoxTopMaskIcon.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"

void BlindBoxTopMaskIcon::ResetState() {
    punch.Kill();
    effectTweener.Kill();
    // A punch killed halfway leaves the scale where it was, so it is set back to 1.
    GetTransform().SetLocalScale(glm::vec3(1.f));
    if (effect) {
        effect->GetGameObject().SetActive(false);
    }
    GetGameObject().SetActive(false);
}

void BlindBoxTopMaskIcon::SetIcon(const std::string& icon) {
    if (maskIcon) {
        maskIcon->SetSprite(icon);
    }
    GetGameObject().SetActive(!icon.empty());
}

void BlindBoxTopMaskIcon::PlayEffect(const std::string& icon) {
    auto& tweens = engine::Engine::Current().Tweens();
    // The former punch is finished first so that the new one starts from the resting scale, not
    // from a swollen one.
    punch.Complete();
    punch = tweens.PunchScale(GetTransform(), glm::vec3(PunchScale), PunchSeconds).SetTarget(this);
    engine::Ref<BlindBoxTopMaskIcon> self(this);
    tweens
        .DelayedCall(SwapAfterSeconds,
                     [self, icon] {
                         // The call runs later, when the icon may already be destroyed.
                         if (!self) {
                             return;
                         }
                         self->SetIcon(icon);
                         if (!self->effect) {
                             return;
                         }
                         engine::Image& glow = *self->effect;
                         glow.GetGameObject().SetActive(true);
                         // Two pulses at once would both write the glow's alpha.
                         self->effectTweener.Kill();
                         engine::Ref<engine::Image> glowRef(&glow);
                         // The alpha goes from its present value to 0.25 in 0.6 s and back in
                         // another 0.6 s, over and over.
                         self->effectTweener =
                             engine::Engine::Current()
                                 .Tweens()
                                 .To<float>([glowRef] { return glowRef ? glowRef->Color().a : 0.f; },
                                            [glowRef](float alpha) {
                                                if (glowRef) {
                                                    glowRef->SetAlpha(alpha);
                                                }
                                            },
                                            0.25f, GlowSeconds / 2.f)
                                 .SetLoops(-1, engine::LoopType::Yoyo)
                                 .SetTarget(self.Get());
                     })
        .SetTarget(this);
}

void BlindBoxTopMaskIcon::OnDestroy() {
    punch.Kill();
    effectTweener.Kill();
}
