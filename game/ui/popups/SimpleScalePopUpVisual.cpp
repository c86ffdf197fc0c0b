/*
 * Animates a popup by building one sequence for show and one for hide, with background, panel and
 * group moving together. Show first snaps the parts to their hidden state and then animates them
 * in; hide starts from whatever state they are in. Both switch the group's input off at once and
 * back on in a last callback.
 */
#include "game/ui/popups/SimpleScalePopUpVisual.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/popups/PopUpFades.h"
#include "game/utility/UXUtility.h"

namespace {

engine::TweenManager& Tweens() {
    return engine::Engine::Current().Tweens();
}

constexpr float kFadeSeconds = 0.2f;
// Longer than the fade it is joined to, so a show with a panel lasts 0.3 seconds and input returns
// after that, not at 0.2.
constexpr float kShowScaleSeconds = 0.3f;
constexpr float kHideScaleSeconds = 0.2f;

}  // namespace

engine::Tween SimpleScalePopUpVisual::Visual_Show() {
    Tweens().Complete(this);
    PopUpFades::SetImageAlpha(bg.Get(), 0.f);
    SetInteractable(false);
    if (popupRect) {
        popupRect->SetLocalScale(glm::vec3(0.f));
    }
    if (canvasGroup) {
        canvasGroup->SetAlpha(0.f);
    }

    engine::Sequence sequence = Tweens().CreateSequence();
    sequence.SetTarget(this);
    sequence.AppendCallback([] { UXUtility::PlaySfx(kOpenSound); });
    // Appended even without a background, since ImageAlpha then returns a plain wait, which gives
    // the joins below a step to run beside.
    sequence.Append(PopUpFades::ImageAlpha(bg, bgAlpha, kFadeSeconds));
    if (popupRect) {
        // OutBack carries the scale a little past 1 before it settles, which makes the panel pop.
        sequence.Join(
            Tweens().Scale(popupRect->GetTransform(), 1.f, kShowScaleSeconds).SetEase(engine::Ease::OutBack));
    }
    sequence.Join(PopUpFades::GroupAlpha(canvasGroup, 1.f, kFadeSeconds).SetEase(engine::Ease::OutBack));
    engine::Ref<const SimpleScalePopUpVisual> self(this);
    sequence.AppendCallback([self] {
        if (self) {
            self->SetInteractable(true);
        }
    });
    return sequence;
}

engine::Tween SimpleScalePopUpVisual::Visual_Hide() {
    // Finishes a show still running, which has this object as its target. Input is switched off
    // after that, because the show's last callback switches it on.
    Tweens().Complete(this);
    SetInteractable(false);

    engine::Sequence sequence = Tweens().CreateSequence();
    if (popupRect) {
        sequence.Append(
            Tweens().Scale(popupRect->GetTransform(), 0.f, kHideScaleSeconds).SetEase(engine::Ease::InBack));
    }
    sequence.Join(PopUpFades::ImageAlpha(bg, 0.f, kFadeSeconds));
    sequence.Join(PopUpFades::GroupAlpha(canvasGroup, 0.f, kFadeSeconds));
    engine::Ref<const SimpleScalePopUpVisual> self(this);
    sequence.AppendCallback([self] {
        if (self) {
            // The group is left interactable although the popup is now hidden, so the lock does
            // not outlast the animation.
            self->SetInteractable(true);
        }
    });
    return sequence;
}

void SimpleScalePopUpVisual::SetInteractable(bool interactable) const {
    if (canvasGroup) {
        canvasGroup->SetInteractable(interactable);
    }
}
