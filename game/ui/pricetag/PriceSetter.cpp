/*
 * Converts prices to whole slider units and slider moves back to a price and its tier. InitPrice
 * sets the range and the listener; after that, drags and button steps both go through the slider
 * and end in OnSliderValue, which records the position and calls the owner. AddValue never calls
 * the owner itself.
 */
#include "game/ui/pricetag/PriceSetter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "game/ui/pricetag/SetPriceTagBtn.h"

namespace {

int Floor(float value) {
    return static_cast<int>(std::floor(value));
}

// v / market, as a float division would give it even for a market price that rounds to 0 cents.
float Ratio(int value, int market) {
    // With 300 units against a market of 250 the share is 1.2. For a market of 0 the tier table
    // still gets a usable answer: not-a-number leads to its first tier and infinity to its last.
    if (market != 0) {
        return static_cast<float>(value) / static_cast<float>(market);
    }
    return value == 0 ? std::numeric_limits<float>::quiet_NaN() : std::numeric_limits<float>::infinity();
}

}  // namespace

void PriceSetter::InitPrice(float marketPrice, float currentPrice, ValueChange onValueChangeCallBack) {
    if (!slider) {
        engine::Log::Error("PriceSetter: no slider to set up");
        return;
    }
    // This also removes listeners made through AddListener, so those have to be added again after
    // each InitPrice.
    slider->onValueChanged.RemoveAllListeners();
    onValueChange = std::move(onValueChangeCallBack);

    // A missing table is treated as an empty one, whose blank tiers have ratio 0 and bring both
    // ends of the range to 0.
    const PriceTagInfoSO table = priceTagInfoSO ? *priceTagInfoSO : PriceTagInfoSO{};
    const float rounder = static_cast<float>(priceNumberRounder);
    const float market = rounder * marketPrice;
    marketValue = Floor(market);
    currentValue = Floor(rounder * currentPrice);
    // For a market price of 2.50 and tiers from 0.5 to 2, the range runs from 125 to 500 units.
    minValue = Floor(table.GetFirst().priceRatio * market);
    maxValue = Floor(table.GetLast().priceRatio * market);

    slider->SetWholeNumbers(true);
    slider->SetMinValue(static_cast<float>(minValue));
    slider->SetMaxValue(static_cast<float>(maxValue));
    slider->SetValueWithoutNotify(static_cast<float>(currentValue));
    // Added last, so that changes to the slider made while setting its range don't reach the owner
    // as moves.
    slider->onValueChanged.AddListener([self = engine::Ref<PriceSetter>(this)](float value) {
        if (self) {
            self->OnSliderValue(static_cast<int>(std::lround(value)));
        }
    });

    if (setPriceTagPlusBtn) {
        setPriceTagPlusBtn->Init(*this, 1);
    }
    if (setPriceTagMinusBtn) {
        setPriceTagMinusBtn->Init(*this, -1);
    }
}

void PriceSetter::AddValue(int deltaAmount) {
    // InitPrice doesn't clamp currentValue, so it can start outside the range. At 600 with a
    // maximum of 500, a plus step does nothing and a minus step asks the slider for 500.
    if (!slider || (deltaAmount > 0 && currentValue >= maxValue) ||
        (deltaAmount < 0 && currentValue <= minValue)) {
        return;
    }
    slider->SetValue(static_cast<float>(std::clamp(currentValue + deltaAmount, minValue, maxValue)));
}

engine::UiListenerId PriceSetter::AddListener(std::function<void(float)> listener) {
    return slider ? slider->onValueChanged.AddListener(std::move(listener)) : 0;
}

void PriceSetter::RemoveListener(engine::UiListenerId id) {
    if (slider) {
        slider->onValueChanged.RemoveListener(id);
    }
}

void PriceSetter::OnSliderValue(int value) {
    currentValue = value;
    const PriceTagInfo tier =
        priceTagInfoSO ? priceTagInfoSO->GetEnergyCost(Ratio(value, marketValue)) : PriceTagInfo{};
    if (onValueChange) {
        onValueChange(static_cast<float>(value) / static_cast<float>(priceNumberRounder), tier);
    }
}
