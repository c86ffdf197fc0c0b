#pragma once

// A price slider in cents between the tier table's lowest and highest share of a market price, with
// plus and minus buttons; each move reports the price and the tier it falls in.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiEvent.h"
#include "game/ui/pricetag/PriceTagInfo.h"
#include "game/ui/pricetag/PriceTagInfoSO.h"

namespace engine {
class Slider;
}
class SetPriceTagBtn;

class PriceSetter : public engine::Component {
public:
    using ValueChange = std::function<void(float price, const PriceTagInfo& tier)>;

    std::shared_ptr<const PriceTagInfoSO> priceTagInfoSO;
    engine::Ref<engine::Slider> slider;
    engine::Ref<SetPriceTagBtn> setPriceTagPlusBtn;
    engine::Ref<SetPriceTagBtn> setPriceTagMinusBtn;
    // Slider units per unit of money: the slider moves in cents.
    int priceNumberRounder = 100;
    int minValue = 0;
    int maxValue = 0;
    int marketValue = 0;
    int currentValue = 0;
    ValueChange onValueChange;

    // Sets the range from the tiers around `marketPrice` and the slider at `currentPrice` without
    // reporting it; every later move reports to `onValueChangeCallBack`. Drops the slider's other
    // listeners.
    virtual void InitPrice(float marketPrice, float currentPrice, ValueChange onValueChangeCallBack);
    // Steps the slider, stopping at its ends.
    virtual void AddValue(int deltaAmount);

    // A further listener of the slider's raw value; the id removes it.
    engine::UiListenerId AddListener(std::function<void(float)> listener);
    void RemoveListener(engine::UiListenerId id);

private:
    void OnSliderValue(int value);
};
