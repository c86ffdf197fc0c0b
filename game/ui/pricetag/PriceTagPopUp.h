#pragma once

// The price screen of one product: a slider from the tier table's lowest to highest share of the
// market price, saved with the tier's energy or, through a watched ad, at twice the market price.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/framework/uimanager/IPopup.h"
#include "game/ui/pricetag/PriceTagInfo.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine
class PriceSetter;

class PriceTagPopUp : public engine::Component, public Vantor::UIManager::Runtime::IPopup {
public:
    static constexpr const char* kClickSound = "sfx_ui_click";

    engine::Ref<engine::Text> itemNameText;
    engine::Ref<engine::Image> itemIcon;
    // The price on the slider; optional.
    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Text> profitText;
    engine::Ref<engine::Text> energyCostText;
    engine::Ref<PriceSetter> priceSetter;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> changeBtn;
    engine::Ref<engine::Button> changeWithRewardBtn;
    int selectedIdProduct = -1;
    float cost = 0.f;
    float marketPrice = 0.f;
    float currentPrice = 0.f;
    PriceTagInfo changePriceCost;

    // The product the next opening prices.
    void Initialize(int idProduct) { selectedIdProduct = idProduct; }
    // Saves the slider's price and closes, with no energy, sound or event.
    void SetPriceFree();
    engine::Transform* ChangePriceBtnTrans() const;
    PriceSetter* PriceSlide() const { return priceSetter.Get(); }

    // Opens the screen of the product over the others. False, with the reason logged, for an id the
    // Item table lacks or when the scene cannot have the screen.
    static bool ShowFor(int idProduct);

    void Awake() override;
    void OnEnable() override;

private:
    void OnValueChange(float price, const PriceTagInfo& tier);
    void RefreshTexts();
    void OnChange();
    void OnChangeWithReward();
    void OnClose();

    bool hasProduct = false;
};
