#include "game/ui/popups/SimpleScalePopUpVisual.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/utility/UXUtility.h"

namespace {

engine::TweenManager& Tweens() {
    return engine::Engine::Current().Tweens();
}

constexpr float kFadeSeconds = 0.2f;
constexpr float kShowScaleSeconds = 0.3f;
constexpr float kHideScaleSeconds = 0.2f;

}  // namespace

engine::Tween SimpleScalePopUpVisual::Visual_Show() {
    Tweens().Complete(this);
    if (bg) {
        glm::vec4 colour = bg->Color();
        colour.a = 0.f;
        bg->SetColor(colour);
    }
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
    sequence.Append(FadeBackground(bgAlpha, kFadeSeconds));
    if (popupRect) {
        sequence.Join(
            Tweens().Scale(popupRect->GetTransform(), 1.f, kShowScaleSeconds).SetEase(engine::Ease::OutBack));
    }
    sequence.Join(FadeGroup(1.f, kFadeSeconds).SetEase(engine::Ease::OutBack));
    engine::Ref<const SimpleScalePopUpVisual> self(this);
    sequence.AppendCallback([self] {
        if (self) {
            self->SetInteractable(true);
        }
    });
    return sequence;
}

engine::Tween SimpleScalePopUpVisual::Visual_Hide() {
    Tweens().Complete(this);
    SetInteractable(false);

    engine::Sequence sequence = Tweens().CreateSequence();
    if (popupRect) {
        sequence.Append(
            Tweens().Scale(popupRect->GetTransform(), 0.f, kHideScaleSeconds).SetEase(engine::Ease::InBack));
    }
    sequence.Join(FadeBackground(0.f, kFadeSeconds));
    sequence.Join(FadeGroup(0.f, kFadeSeconds));
    engine::Ref<const SimpleScalePopUpVisual> self(this);
    sequence.AppendCallback([self] {
        if (self) {
            self->SetInteractable(true);
        }
    });
    return sequence;
}

engine::Tween SimpleScalePopUpVisual::FadeBackground(float to, float seconds) const {
    engine::Ref<engine::Image> image = bg;
    if (!image) {
        return Tweens().Virtual<float>(0.f, 0.f, seconds, [](float) {});
    }
    return Tweens().To<float>([image] { return image ? image->Color().a : 0.f; },
                              [image](float alpha) {
                                  if (image) {
                                      glm::vec4 colour = image->Color();
                                      colour.a = alpha;
                                      image->SetColor(colour);
                                  }
                              },
                              to, seconds);
}

engine::Tween SimpleScalePopUpVisual::FadeGroup(float to, float seconds) const {
    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    if (!group) {
        return Tweens().Virtual<float>(0.f, 0.f, seconds, [](float) {});
    }
    return Tweens().To<float>([group] { return group ? group->Alpha() : 0.f; },
                              [group](float alpha) {
                                  if (group) {
                                      group->SetAlpha(alpha);
                                  }
                              },
                              to, seconds);
}

void SimpleScalePopUpVisual::SetInteractable(bool interactable) const {
    if (canvasGroup) {
        canvasGroup->SetInteractable(interactable);
    }
}
