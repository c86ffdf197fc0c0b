/*
 * Builds the slides of the pad and of its column of correction keys and returns them as tweens the
 * caller can wait on. Pad slides carry this component's transform as their target and column
 * slides the column's own rect, so stopping one kind leaves the other running. Showing and hiding
 * end at fixed positions, which keeps repeated toggles from drifting.
 */
#include "game/ui/payment/PaymentPopUpVisual.h"

#include "engine/runtime/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "game/utility/UXUtility.h"

namespace {

engine::TweenManager& Tweens() {
    return engine::Engine::Current().Tweens();
}

// The rect's anchored position to `end`; an empty wait of the same length without a rect.
engine::Tween Slide(const engine::Ref<engine::RectTransform>& rect, const glm::vec2& end, float seconds) {
    if (!rect) {
        return Tweens().Virtual<float>(0.f, 0.f, seconds, [](float) {});
    }
    // Both lambdas test the rect at each step, so a slide that outlasts its rect writes nothing.
    return Tweens().To<glm::vec2>([rect] { return rect ? rect->AnchoredPosition() : glm::vec2(0.f); },
                                  [rect](glm::vec2 position) {
                                      if (rect) {
                                          rect->SetAnchoredPosition(position);
                                      }
                                  },
                                  end, seconds);
}

}  // namespace

engine::Tween PaymentPopUpVisual::Visual_Show() {
    // A slide still running on this transform would go on writing the position set next.
    Tweens().Kill(&GetTransform());
    if (padRect) {
        // A pad that rests at x 40 starts from 1040 and comes in leftwards.
        padRect->SetAnchoredPosition({anchoredPosition.x + kOffScreenX, anchoredPosition.y});
    }
    engine::Sequence sequence = Tweens().CreateSequence();
    sequence.SetTarget(&GetTransform());
    sequence.AppendCallback([] { UXUtility::PlaySfx(kOpenSound); });
    sequence.Append(Slide(padRect, anchoredPosition, kShowSeconds).SetEase(engine::Ease::OutQuad));
    return sequence;
}

engine::Tween PaymentPopUpVisual::Visual_Hide() {
    // Only the height is taken from the pad's present position; x runs to kOffScreenX.
    const glm::vec2 from = padRect ? padRect->AnchoredPosition() : anchoredPosition;
    engine::Sequence sequence = Tweens().CreateSequence();
    sequence.SetTarget(&GetTransform());
    sequence.Append(Slide(padRect, {kOffScreenX, from.y}, kHideSeconds).SetEase(engine::Ease::InBack));
    return sequence;
}

void PaymentPopUpVisual::DefaultDockingRightBtns() {
    if (!dockingRightBtns) {
        return;
    }
    // Without this, a running slide would move the column again after it is placed.
    Tweens().Kill(dockingRightBtns.Get());
    dockingRightBtns->SetAnchoredPosition(TuckedDockingRightPos());
}

engine::Tween PaymentPopUpVisual::ToggleDockingRightBtns(bool show) {
    if (dockingRightBtns) {
        // Jumps an unfinished slide to its end, so quick show and hide calls do not leave two
        // tweens pulling at one rect.
        Tweens().Complete(dockingRightBtns.Get());
    }
    engine::Sequence sequence = Tweens().CreateSequence();
    if (dockingRightBtns) {
        sequence.SetTarget(dockingRightBtns.Get());
    }
    if (show) {
        sequence.Append(
            Slide(dockingRightBtns, anchoredDockingRightPos, kDockInSeconds).SetEase(engine::Ease::OutBack));
    } else {
        // With a shown x of 60 and the default delta of -120, the column ends at x -60.
        sequence.Append(
            Slide(dockingRightBtns, TuckedDockingRightPos(), kDockOutSeconds).SetEase(engine::Ease::InBack));
    }
    return sequence;
}
