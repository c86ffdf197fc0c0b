#pragma once

// The plus or minus button of a price slider: each fire steps the slider by deltaAmount cents.

#include "engine/core/Ref.h"
#include "game/ui/pricetag/HoldableBtn.h"

class PriceSetter;

class SetPriceTagBtn : public HoldableBtn {
public:
    int deltaAmount = 1;
    engine::Ref<PriceSetter> priceSetter;

    void Init(PriceSetter& setter, int delta);

protected:
    void OnClickChangeValue() override;
};
