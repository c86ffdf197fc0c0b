/*
 * Builds the tween sequences that show and hide the order shop. Both first complete what still
 * runs on this object and then register their sequence under it, so the next call can find it.
 */
#include "game/ui/ordershop/NormalShopPopUpVisual.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/popups/PopUpFades.h"

namespace {

engine::TweenManager& Tweens() {
    return engine::Engine::Current().Tweens();
}

}  // namespace

engine::Tween NormalShopPopUpVisual::Visual_Show() {
    // Has to precede the start values below: completing an older hide afterwards would overwrite
    // them with its end values.
    Tweens().Complete(this);
    PopUpFades::SetImageAlpha(hoverImage.Get(), 0.f);
    if (popupGroup) {
        popupGroup->SetAlpha(0.f);
    }
    if (popupTransform) {
        popupTransform->SetLocalScale(glm::vec3(kShowScale));
    }
    engine::Sequence sequence = Tweens().CreateSequence();
    sequence.SetTarget(this);
    sequence.Append(PopUpFades::ImageAlpha(hoverImage, darkenColorAlpha, 0.4f));
    if (popupTransform) {
        sequence.Join(
            Tweens().Scale(popupTransform->GetTransform(), 1.f, 0.3f).SetEase(engine::Ease::OutQuint));
    }
    sequence.Join(PopUpFades::GroupAlpha(popupGroup, 1.f, 0.2f));
    return sequence;
}

engine::Tween NormalShopPopUpVisual::Visual_Hide() {
    Tweens().Complete(this);
    engine::Sequence sequence = Tweens().CreateSequence();
    sequence.SetTarget(this);
    sequence.Append(PopUpFades::ImageAlpha(hoverImage, 0.f, 0.4f));
    if (popupTransform) {
        sequence.Join(
            Tweens().Scale(popupTransform->GetTransform(), 0.f, 0.3f).SetEase(engine::Ease::InBack));
    }
    // Starts at 0.2 and lasts 0.2 seconds, so the fade ends at 0.4 with the background, 0.1 after
    // the panel has shrunk.
    sequence.Insert(0.2f, PopUpFades::GroupAlpha(popupGroup, 0.f, 0.2f));
    return sequence;
}
