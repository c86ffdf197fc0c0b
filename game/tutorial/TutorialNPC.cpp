/*
 * Slides the assistant's panel in and out by tweening the x of its anchored position. Show and
 * Hide tag their tweens with this component, so each call can end the slide still in progress
 * before it starts its own, and OnDestroy can kill what is left. Both return the tween, so a
 * caller can wait for the move to end.
 */
#include "game/tutorial/TutorialNPC.h"

#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Held by Ref: the rectangle may go before the tween does.
engine::Tween SlideX(engine::RectTransform& target, float endX, float duration) {
    engine::Ref<engine::RectTransform> rect = &target;
    return engine::Engine::Current().Tweens().To<float>(
        [rect] { return rect ? rect->AnchoredPosition().x : 0.f; },
        [rect](float x) {
            // The y is read afresh on each step, so a vertical move made during the slide is kept.
            if (rect) {
                rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
            }
        },
        endX, duration);
}

}  // namespace

engine::Tween TutorialNPC::Show(const std::string& text) {
    engine::TweenManager& tweens = engine::Engine::Current().Tweens();
    // Comes before the panel is activated below: a Hide that is still sliding ends by switching
    // the panel off, and that must not happen after this Show has switched it on.
    tweens.Complete(this);
    engine::RectTransform* rect = npc.Get();
    if (rect) {
        // With an origin of 100 and a delta of -400 the panel starts at -300 and slides to 100.
        rect->SetAnchoredPosition({originPositionX + deltaMoveX, rect->AnchoredPosition().y});
    }
    if (engine::GameObject* shown = npcObject.Get()) {
        shown->SetActive(true);
    }
    ChangeDescription(text);
    engine::Sequence sequence = tweens.CreateSequence();
    if (rect) {
        sequence.Append(SlideX(*rect, originPositionX, 0.5f).SetEase(engine::Ease::OutBack));
    }
    sequence.SetTarget(this);
    return sequence;
}

engine::Tween TutorialNPC::Hide() {
    engine::TweenManager& tweens = engine::Engine::Current().Tweens();
    tweens.Complete(this);
    engine::RectTransform* rect = npc.Get();
    // With no rectangle to move, a call with zero delay does the hiding, and the caller still gets
    // a tween to wait on.
    if (!rect) {
        return tweens
            .DelayedCall(0.f,
                         [shown = npcObject] {
                             if (shown) {
                                 shown->SetActive(false);
                             }
                         })
            .SetTarget(this);
    }
    return SlideX(*rect, originPositionX + deltaMoveX, 0.4f)
        .SetEase(engine::Ease::InBack)
        .SetTarget(this)
        .OnComplete([shown = npcObject] {
            if (shown) {
                shown->SetActive(false);
            }
        });
}

void TutorialNPC::ChangeDescription(const std::string& text) {
    if (engine::Text* label = descriptionText.Get()) {
        label->SetText(text);
    }
}

void TutorialNPC::OnDestroy() {
    engine::Engine::Current().Tweens().Kill(this);
}
