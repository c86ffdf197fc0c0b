/*
 * Turns a hiring cost into a slider range in whole cents and reports each chosen salary, converted
 * back to units of money, with its tier. InitPrice must run first, since it sets the bounds, the
 * divisor and the callback that the later steps use. Button steps go through the slider, so
 * stepping and dragging share one reporting path.
 */
#include "game/ui/hiring/HiringPriceSetter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "game/ui/pricetag/SetPriceTagBtn.h"

void HiringPriceSetter::InitPrice(float hiringCost, float, ValueChange onValueChangeCallBack) {
    if (!slider) {
        engine::Log::Error("HiringPriceSetter: no slider to set up");
        return;
    }
    onSalaryChange = std::move(onValueChangeCallBack);
    const PriceTagInfoSO table = priceTagInfoSO ? *priceTagInfoSO : PriceTagInfoSO{};
    defaultHireCost = 100.f * hiringCost;
    // Rounds down to whole cents: a cost of 80 gives a base of 8000, and a ratio of 0.5 would put
    // this bound at 4000.
    minSalary = static_cast<int>(std::floor(defaultHireCost * table.GetFirst().priceRatio));
    maxSalary = static_cast<int>(std::floor(defaultHireCost * table.GetLast().priceRatio));
    presetSalaryRatio = table.GetLast().priceRatio;

    // Old listeners go before the bounds change, so a repeated set-up neither stacks reports nor
    // reports a half-set range.
    slider->onValueChanged.RemoveAllListeners();
    slider->SetWholeNumbers(true);
    slider->SetMinValue(static_cast<float>(minSalary));
    slider->SetMaxValue(static_cast<float>(maxSalary));
    slider->SetValueWithoutNotify(static_cast<float>(maxSalary));
    slider->onValueChanged.AddListener([self = engine::Ref<HiringPriceSetter>(this)](float value) {
        if (self) {
            self->OnSalaryChange(static_cast<int>(std::lround(value)));
        }
    });
    if (setPriceTagPlusBtn) {
        setPriceTagPlusBtn->Init(*this, kSalaryStep);
    }
    if (setPriceTagMinusBtn) {
        setPriceTagMinusBtn->Init(*this, -kSalaryStep);
    }
    // The silent set above raises no event, so the starting salary is reported by hand.
    OnSalaryChange(maxSalary);
}

void HiringPriceSetter::AddValue(int deltaAmount) {
    if (!slider || (deltaAmount > 0 && currentSalary >= maxSalary) ||
        (deltaAmount < 0 && currentSalary <= minSalary)) {
        return;
    }
    // The clamp shortens the last step: at 7950 with a maximum of 8000, a step of 100 lands on
    // 8000.
    slider->SetValue(static_cast<float>(std::clamp(currentSalary + deltaAmount, minSalary, maxSalary)));
}

void HiringPriceSetter::OnSalaryChange(int value) {
    currentSalary = value;
    const PriceTagInfo tier = priceTagInfoSO
                                  ? priceTagInfoSO->GetEnergyCost(static_cast<float>(value) / defaultHireCost)
                                  : PriceTagInfo{};
    if (onSalaryChange) {
        onSalaryChange(static_cast<float>(value) / 100.f, tier);
    }
}
