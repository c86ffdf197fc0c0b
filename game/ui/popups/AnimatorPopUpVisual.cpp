/*
 * Builds tween sequences that run a popup's animator state and block input meanwhile. Visual_Show
 * and Visual_Hide both go through Play, differing in flag, state name and duration. The popup's
 * transform is the shared tween target, so starting one kills the other.
 */
#include "game/ui/popups/AnimatorPopUpVisual.h"

#include "engine/anim/Animator.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"

engine::Tween AnimatorPopUpVisual::Visual_Show() {
    return Play(usingShow, openAnimation, estimatedOpenTime);
}

engine::Tween AnimatorPopUpVisual::Visual_Hide() {
    return Play(usingHide, closeAnimation, estimatedCloseTime);
}

engine::Sequence AnimatorPopUpVisual::Play(bool enabled, const std::string& state, float seconds) {
    engine::TweenManager& tweens = engine::Engine::Current().Tweens();
    tweens.Kill(&GetTransform());
    engine::Sequence sequence = tweens.CreateSequence();
    sequence.SetTarget(&GetTransform());
    if (!enabled) {
        // Still returned after the kill above, so a popup with the flag off gets a sequence with
        // no steps.
        return sequence;
    }
    // The callbacks capture Refs and a copy of the state name instead of `this`, and test the Refs
    // when they run.
    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    engine::Ref<engine::Animator> animator = popupAnimator;
    sequence
        .AppendCallback([group, animator, state] {
            if (group) {
                group->SetInteractable(false);
            }
            if (animator) {
                animator->Play(state);
            }
        })
        .AppendInterval(seconds)
        .AppendCallback([group] {
            if (group) {
                group->SetInteractable(true);
            }
        });
    return sequence;
}
