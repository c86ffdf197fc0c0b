/*
 * Builds the overlay's show and hide tweens and blocks interaction until they end. Both use the
 * transform as the tween target, so a new call first completes the one still in progress. Show
 * slides the leave button in, while Hide holds just a callback and so takes no time.
 */
#include "game/ui/checkout/CashierMountingPopUpVisual.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

namespace {

engine::TweenManager& Tweens() {
    return engine::Engine::Current().Tweens();
}

}  // namespace

engine::Tween CashierMountingPopUpVisual::Visual_Show() {
    Tweens().Complete(&GetTransform());
    // Follows Complete because the ended sequence may run its callback, which turns interaction on
    // again.
    if (canvasGroup) {
        canvasGroup->SetInteractable(false);
    }
    engine::Sequence sequence = Tweens().CreateSequence();
    sequence.SetTarget(&GetTransform());
    if (leaveCounterBtnParent) {
        // The button starts at local x 350 and reaches 0 in half a second.
        leaveCounterBtnParent->SetLocalPosition({kSlideFrom, 0.f, 0.f});
        sequence.Append(
            Tweens().LocalMoveX(*leaveCounterBtnParent, 0.f, kSlideSeconds).SetEase(engine::Ease::OutBack));
    }
    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    // Appended after the slide, so taps count once the button has arrived; without a button parent
    // this happens straight away.
    sequence.AppendCallback([group] {
        if (group) {
            group->SetInteractable(true);
        }
    });
    return sequence;
}

engine::Tween CashierMountingPopUpVisual::Visual_Hide() {
    Tweens().Complete(&GetTransform());
    if (canvasGroup) {
        canvasGroup->SetInteractable(false);
    }
    engine::Sequence sequence = Tweens().CreateSequence();
    sequence.SetTarget(&GetTransform());
    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    sequence.AppendCallback([group] {
        if (group) {
            group->SetInteractable(true);
        }
    });
    return sequence;
}
