/*
 * Runs the price screen of a single product, from opening to saving. ShowFor sets the product id
 * before showing the screen, because OnEnable uses it to load the figures and set up the slider.
 * Slider moves then arrive in OnValueChange, which keeps the price and tier that the texts and the
 * energy payment read. The ad payment works from the market price instead, wherever the slider
 * stands.
 */
#include "game/ui/pricetag/PriceTagPopUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/GameConst.h"
#include "game/data/tables/Item.h"
#include "game/ui/popups/Popups.h"
#include "game/ui/popups/ScreenAds.h"
#include "game/ui/pricetag/PriceSetter.h"
#include "game/ui/pricetag/PriceTagPayment.h"
#include "game/utility/EngineUtilityExtension.h"
#include "game/utility/PopUpUtility.h"
#include "game/utility/UXUtility.h"

using engine::NumberFormat;

bool PriceTagPopUp::ShowFor(int idProduct) {
    // Checked before the screen is fetched, so an unknown id leaves a screen that is already open
    // as it was.
    if (!PriceTagPayment::Row(idProduct)) {
        engine::Log::Error("PriceTagPopUp: no product " + std::to_string(idProduct) + " to price");
        return false;
    }
    PriceTagPopUp* screen = Popups::pricetagpopup.Popup();
    if (!screen) {
        return false;
    }
    if (screen->GetGameObject().ActiveSelf()) {
        // Shown again so the opening reads the new product; stacked once.
        PopUpUtility::Hide(*screen);
    }
    screen->Initialize(idProduct);
    PopUpUtility::Show(*screen);
    return true;
}

void PriceTagPopUp::Awake() {
    EngineUtilityExtension::ListenClick(closeBtn, this, &PriceTagPopUp::OnClose);
    EngineUtilityExtension::ListenClick(changeBtn, this, &PriceTagPopUp::OnChange);
    EngineUtilityExtension::ListenClick(changeWithRewardBtn, this, &PriceTagPopUp::OnChangeWithReward);
}

void PriceTagPopUp::OnEnable() {
    const ItemData* row = PriceTagPayment::Row(selectedIdProduct);
    // The screen can be enabled with an id that has no row, such as the initial -1. It then shows
    // zero figures, and this flag keeps the payments and SetPriceFree from storing a price.
    hasProduct = row != nullptr;
    if (!row) {
        engine::Log::Error("PriceTagPopUp: opened for product " + std::to_string(selectedIdProduct) +
                           ", which the Item table lacks");
    }
    cost = row ? row->UnitBoughtPrice : 0.f;
    marketPrice = row ? row->MarketPrice : 0.f;
    // Each opening starts at the market price, whatever price is saved. InitPrice doesn't report
    // its starting position, so the tier stays blank and the cost reads 0 until the slider first
    // moves.
    currentPrice = marketPrice;
    changePriceCost = PriceTagInfo{};
    if (itemNameText) {
        itemNameText->SetText(row ? row->Name : std::string());
    }
    if (itemIcon) {
        itemIcon->SetSprite(row ? row->ShopIcon : std::string());
        // A product without a picture hides the image instead of leaving it enabled with no
        // sprite.
        itemIcon->SetEnabled(row && !row->ShopIcon.empty());
    }
    if (priceSetter) {
        // The callback keeps a checked reference, so a slider that outlives this screen finds
        // nothing to call.
        priceSetter->InitPrice(
            marketPrice, marketPrice,
            [self = engine::Ref<PriceTagPopUp>(this)](float price, const PriceTagInfo& tier) {
                if (self) {
                    self->OnValueChange(price, tier);
                }
            });
    }
    RefreshTexts();
}

engine::Transform* PriceTagPopUp::ChangePriceBtnTrans() const {
    return changeBtn ? &changeBtn->GetTransform() : nullptr;
}

void PriceTagPopUp::OnValueChange(float price, const PriceTagInfo& tier) {
    // Price and tier come from the same move and are kept together, so a price is charged at its
    // own tier. Both are set before the texts are redrawn from them.
    currentPrice = price;
    changePriceCost = tier;
    RefreshTexts();
}

void PriceTagPopUp::RefreshTexts() {
    if (priceText) {
        priceText->SetText(NumberFormat::Composite("{0}{1:F2}", GameConst::CURRENCY_TYPE, currentPrice));
    }
    if (profitText) {
        // A price of 3.00 for a unit bought at 1.80 shows 1.20; below the bought price the figure
        // is negative.
        profitText->SetText(PriceTagPayment::ProfitText(currentPrice - cost));
    }
    if (energyCostText) {
        energyCostText->SetText(PriceTagPayment::EnergyCostText(changePriceCost.energyCost));
    }
}

void PriceTagPopUp::OnChange() {
    UXUtility::PlaySfx(kClickSound);
    if (!hasProduct) {
        return;
    }
    // Payment comes before storing. On a shortage the old price stays saved and this screen stays
    // open with the slider where it was.
    if (!PriceTagPayment::PayWithEnergy(changePriceCost.energyCost,
                                        [] { UXUtility::PlaySfx(kClickSound); })) {
        return;
    }
    PriceTagPayment::StorePrice(selectedIdProduct, currentPrice);
    ScreenAds::RequestInterAds();
    PopUpUtility::Hide(*this);
}

void PriceTagPopUp::OnChangeWithReward() {
    UXUtility::PlaySfx(kClickSound);
    if (!hasProduct) {
        return;
    }
    // The price passed back is ignored because the payment has already stored it; all that is left
    // to do here is close. If no reward comes, the screen stays open.
    PriceTagPayment::PayWithAd(selectedIdProduct, marketPrice,
                               [self = engine::Ref<PriceTagPopUp>(this)](float) {
                                   // The player may have closed the screen, or the scene may have
                                   // dropped it, before the ad ended, so it is hidden only while
                                   // it still exists and is active.
                                   if (self && self->GetGameObject().ActiveSelf()) {
                                       PopUpUtility::Hide(*self);
                                   }
                               });
}

// Closing discards the slider's price, which lives only in currentPrice until a payment or
// SetPriceFree stores it.
void PriceTagPopUp::OnClose() {
    ScreenAds::RequestInterAds();
    UXUtility::PlaySfx(kClickSound);
    PopUpUtility::Hide(*this);
}

void PriceTagPopUp::SetPriceFree() {
    // Without a product nothing is stored, but the screen still closes. If the slider was never
    // moved, the price stored is the market price.
    if (hasProduct) {
        PriceTagPayment::StorePrice(selectedIdProduct, currentPrice);
    }
    PopUpUtility::Hide(*this);
}
