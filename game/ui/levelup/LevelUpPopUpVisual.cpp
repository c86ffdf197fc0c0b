/*
 * Builds the show and hide animations of the level-up screen as sequences that target this
 * object's transform. Visual_Show completes what still runs on that target, sets the starting look
 * and locks input, then chains grow, fade, fill and punch; callbacks at computed times start the
 * confetti and turn the number, and the last one unlocks input. Visual_Hide likewise completes a
 * running show before it fades and shrinks the panel.
 */
#include "game/ui/levelup/LevelUpPopUpVisual.h"

#include <string>

#include "engine/anim/ParticleEffect.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/services/Container.h"
#include "game/framework/sound/MusicController.h"
#include "game/ui/levelup/LevelUpPopUp.h"
#include "game/utility/UXUtility.h"
#include "game/utility/image/ShinyTweener.h"

namespace {

engine::TweenManager& Tweens() {
    return engine::Engine::Current().Tweens();
}

// Each step of the show starts when the one before it ends.
constexpr float kGrowSeconds = 0.4f;
constexpr float kFadeInSeconds = 0.2f;
constexpr float kFillSeconds = 0.4f;
constexpr float kPunchSeconds = 0.4f;
// Into the fill and the punch: the confetti, then the new number.
constexpr float kStepCallbackDelay = 0.2f;
constexpr float kStartScale = 0.6f;
constexpr float kFadeOutSeconds = 0.4f;
constexpr float kShrinkSeconds = 0.3f;

}  // namespace

bool LevelUpPopUpVisual::ReadyToInteract() {
    SetInteractable(true);
    return true;
}

int LevelUpPopUpVisual::LevelToShow() const {
    return popUp ? popUp->LevelToShow() : 0;
}

void LevelUpPopUpVisual::ShowLevel(int level) const {
    if (levelText) {
        levelText->SetText(std::to_string(level));
    }
}

void LevelUpPopUpVisual::SetInteractable(bool interactable) const {
    if (canvasGroup) {
        canvasGroup->SetInteractable(interactable);
    }
}

engine::Tween LevelUpPopUpVisual::Visual_Show() {
    // Must come before the resets below: completing an earlier sequence moves its values to their
    // ends, which would overwrite the starting look.
    Tweens().Complete(&GetTransform());
    if (canvasGroup) {
        canvasGroup->SetAlpha(0.f);
    }
    SetInteractable(false);
    if (popupContainer) {
        popupContainer->SetLocalScale(glm::vec3(kStartScale));
    }
    if (levelExp) {
        levelExp->SetSizeDelta({xStartSize, levelExp->SizeDelta().y});
    }
    // The starting number is one below the level to show, even when several levels were gained at
    // once: for level 5 it is 4.
    ShowLevel(LevelToShow() - 1);
    using Vantor::Dravo::Runtime::MusicController;
    if (MusicController* music = Vantor::Dravo::Runtime::Container<MusicController>::Impl) {
        music->BendMainTrack(kBendSeconds, kBendLeastPercentage, kBendPoint);
    }

    engine::Sequence sequence = Tweens().CreateSequence();
    sequence.SetTarget(&GetTransform());
    if (popupContainer) {
        sequence.Append(
            Tweens().Scale(popupContainer->GetTransform(), 1.f, kGrowSeconds).SetEase(engine::Ease::OutBack));
    } else {
        // An empty interval of the same length takes the place of the missing step, so the
        // callback times computed from the constants still match.
        sequence.AppendInterval(kGrowSeconds);
    }

    // The lambdas capture a Ref of their own instead of this, so they do not depend on the
    // component while the tween runs. With no group they do nothing, but the step keeps its
    // length.
    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    sequence.Append(Tweens()
                        .To<float>([group] { return group ? group->Alpha() : 1.f; },
                                   [group](float alpha) {
                                       if (group) {
                                           group->SetAlpha(alpha);
                                       }
                                   },
                                   1.f, kFadeInSeconds)
                        .SetEase(engine::Ease::Linear));

    // 0.4 + 0.2 = 0.6 s, which puts the confetti at 0.8 s, halfway through the fill.
    const float fillStart = kGrowSeconds + kFadeInSeconds;
    engine::Ref<engine::RectTransform> bar = levelExp;
    sequence.Append(Tweens()
                        .To<float>([bar] { return bar ? bar->SizeDelta().x : 0.f; },
                                   [bar](float width) {
                                       if (bar) {
                                           bar->SetSizeDelta({width, bar->SizeDelta().y});
                                       }
                                   },
                                   xEndSize, kFillSeconds)
                        .SetEase(engine::Ease::OutBack));
    engine::Ref<engine::ParticleEffect> burst = confetti;
    sequence.InsertCallback(fillStart + kStepCallbackDelay, [burst] {
        UXUtility::PlaySfx(kConfettiSound);
        if (burst) {
            burst->Play();
        }
    });

    // 0.6 + 0.4 = 1.0 s, so the number turns at 1.2 s, in the middle of the punch.
    const float punchStart = fillStart + kFillSeconds;
    if (icon) {
        sequence.Append(Tweens()
                            .PunchScale(icon->GetTransform(), glm::vec3(1.5f), kPunchSeconds, 3, 1.f)
                            .SetEase(engine::Ease::OutQuad));
    } else {
        sequence.AppendInterval(kPunchSeconds);
    }
    engine::Ref<const LevelUpPopUpVisual> self(this);
    sequence.InsertCallback(punchStart + kStepCallbackDelay, [self] {
        if (!self) {
            return;
        }
        // The level is read when the callback runs, not when the sequence is built.
        self->ShowLevel(self->LevelToShow());
        if (self->shinyTweener) {
            self->shinyTweener->Restart();
        }
    });
    sequence.AppendCallback([self] {
        if (self) {
            self->SetInteractable(true);
        }
    });
    return sequence;
}

engine::Tween LevelUpPopUpVisual::Visual_Hide() {
    if (confetti) {
        confetti->Stop();
    }
    // Ends a show still in progress, so that its tweens do not compete with the hide for the same
    // alpha and scale.
    Tweens().Complete(&GetTransform());

    engine::Sequence sequence = Tweens().CreateSequence();
    sequence.SetTarget(&GetTransform());
    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    sequence.Append(Tweens()
                        .To<float>([group] { return group ? group->Alpha() : 0.f; },
                                   [group](float alpha) {
                                       if (group) {
                                           group->SetAlpha(alpha);
                                       }
                                   },
                                   0.f, kFadeOutSeconds)
                        .SetEase(engine::Ease::Linear));
    if (popupContainer) {
        // Joined, so it starts together with the fade; it ends at 0.3 s and the fade at 0.4 s,
        // which sets the length of the whole.
        sequence.Join(Tweens()
                          .Scale(popupContainer->GetTransform(), kStartScale, kShrinkSeconds)
                          .SetEase(engine::Ease::InBack));
    }
    return sequence;
}
