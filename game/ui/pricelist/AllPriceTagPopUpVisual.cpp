/*
 * Builds the sequences that open and close the price list and hands them back to the caller. Each
 * one first completes the tweens targeted at this object, so a show that interrupts a hide, or the
 * reverse, begins from a finished state. The two are a pair: hide leaves the panel at kHideX, and
 * show puts it back at the origin before anything moves.
 */
#include "game/ui/pricelist/AllPriceTagPopUpVisual.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/popups/PopUpFades.h"
#include "game/utility/UXUtility.h"

namespace {

engine::TweenManager& Tweens() {
    return engine::Engine::Current().Tweens();
}

// A quarter turn about the vertical axis puts a flat picture edge-on, so it can't be seen until it
// swings back to zero.
const glm::vec3 kTurned{0.f, 90.f, 0.f};

}  // namespace

engine::Tween AllPriceTagPopUpVisual::Visual_Show() {
    Tweens().Complete(this);
    PopUpFades::SetImageAlpha(hoverBg.Get(), 0.f);
    if (popupRect) {
        popupRect->SetAnchoredPosition({0.f, 0.f});
    }
    if (allProductRect) {
        allProductRect->SetLocalScale(glm::vec3(0.f));
    }
    for (engine::RectTransform* decoration : {decorRotator.Get(), priceTagRotator.Get()}) {
        if (decoration) {
            decoration->SetLocalEulerAngles(kTurned);
        }
    }

    // The steps run one after another: 0.2 s for the list and background together, 0.1 s for the
    // first decoration and 0.4 s for the second, 0.7 s when all parts are set. A part that is
    // missing drops its step and the later ones move up.
    engine::Sequence sequence = Tweens().CreateSequence();
    sequence.SetTarget(this);
    sequence.AppendCallback([] { UXUtility::PlaySfx(kOpenSound); });
    if (allProductRect) {
        sequence.Append(Tweens().Scale(allProductRect->GetTransform(), 1.f, 0.2f));
        sequence.Join(PopUpFades::ImageColour(hoverBg, darkenColor, 0.18f));
    } else {
        sequence.Append(PopUpFades::ImageColour(hoverBg, darkenColor, 0.18f));
    }
    if (decorRotator) {
        sequence.Append(Tweens()
                            .LocalRotate(decorRotator->GetTransform(), glm::vec3(0.f), 0.1f)
                            .SetEase(engine::Ease::Linear));
    }
    if (priceTagRotator) {
        sequence.Append(Tweens()
                            .LocalRotate(priceTagRotator->GetTransform(), glm::vec3(0.f), 0.4f)
                            .SetEase(engine::Ease::OutBounce));
    }
    return sequence;
}

engine::Tween AllPriceTagPopUpVisual::Visual_Hide() {
    Tweens().Complete(this);
    engine::Sequence sequence = Tweens().CreateSequence();
    sequence.SetTarget(this);
    sequence.Append(PopUpFades::ImageAlpha(hoverBg, 0.f, 0.4f));
    if (popupRect) {
        // The tween holds its own reference and tests it at each step, so a panel destroyed midway
        // is left alone. The height is read again each time because only x is being driven.
        engine::Ref<engine::RectTransform> panel = popupRect;
        sequence.Join(Tweens()
                          .To<float>([panel] { return panel ? panel->AnchoredPosition().x : 0.f; },
                                     [panel](float x) {
                                         if (panel) {
                                             panel->SetAnchoredPosition({x, panel->AnchoredPosition().y});
                                         }
                                     },
                                     kHideX, 0.3f)
                          .SetEase(engine::Ease::InBack));
    }
    return sequence;
}
