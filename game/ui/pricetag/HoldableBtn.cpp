#include "game/ui/pricetag/HoldableBtn.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/utility/UXUtility.h"

namespace {

constexpr float kStepTolerance = 1e-4f;

}  // namespace

void HoldableBtn::OnPointerDown(engine::PointerEventData&) {
    Press();
}

void HoldableBtn::OnPointerUp(engine::PointerEventData&) {
    Release();
}

void HoldableBtn::Press() {
    if (freezeInteraction || holding) {
        return;
    }
    UXUtility::PlaySfx(kClickSound);
    holding = true;
    actualHoldFireEvent = holdFireEventIntervalStart;
    OnClickChangeValue();
}

void HoldableBtn::Release() {
    holding = false;
    holdCounter = 0.f;
}

void HoldableBtn::FixedUpdate() {
    if (!holding || freezeInteraction) {
        return;
    }
    holdCounter += engine::Time::FixedDeltaTime();
    // Summed steps of 0.02 s fall a hair short of 0.2 s; the tolerance keeps the repeat on the step
    // that reaches it.
    if (holdCounter + kStepTolerance >= actualHoldFireEvent) {
        holdCounter = 0.f;
        actualHoldFireEvent = std::max(holdFireEventMin, actualHoldFireEvent / 2.f);
        OnClickChangeValue();
    }
}

void HoldableBtn::OnDisable() {
    Release();
}
