/*
 * Ties a button to one PriceSetter and a step, and adds that step on each fire while the setter
 * exists.
 */
#include "game/ui/pricetag/SetPriceTagBtn.h"

#include "game/ui/pricetag/PriceSetter.h"

void SetPriceTagBtn::Init(PriceSetter& setter, int delta) {
    priceSetter = engine::Ref<PriceSetter>(&setter);
    deltaAmount = delta;
}

void SetPriceTagBtn::OnClickChangeValue() {
    if (priceSetter) {
        priceSetter->AddValue(deltaAmount);
    }
}
