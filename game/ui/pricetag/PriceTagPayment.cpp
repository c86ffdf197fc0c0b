/*
 * Holds the payment and saving steps shared by the price screens, and keeps no state of its own.
 * The two ways to pay divide the work differently: PayWithEnergy answers at once and leaves
 * storing the price to its caller, while PayWithAd returns before the outcome is known and stores
 * the price itself when the reward arrives.
 */
#include "game/ui/pricetag/PriceTagPayment.h"

#include "engine/core/Log.h"
#include "engine/text/NumberFormat.h"
#include "game/data/GameConst.h"
#include "game/data/SaveDataService.h"
#include "game/data/currency/Energy.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Item.h"
#include "game/framework/services/Service.h"
#include "game/ui/popups/ScreenAds.h"
#include "game/ui/popups/ScreenAnalytics.h"
#include "game/ui/suggestsupply/SupplyShortage.h"
#include "game/ui/toast/ToastUtility.h"
#include "game/utility/UXUtility.h"

const ItemData* PriceTagPayment::Row(int idProduct) {
    const Item* table = Database::Get<Item>();
    // A missing table looks the same to callers as a missing product.
    return table ? table->GetRowByID(idProduct) : nullptr;
}

void PriceTagPayment::StorePrice(int idProduct, float price) {
    auto* saves = Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
    if (!saves || !saves->ItemPriceData) {
        engine::Log::Error("PriceTagPayment: no price record to save the price of product " +
                           std::to_string(idProduct) + " in");
        return;
    }
    saves->ItemPriceData->SetItemPrice(idProduct, price);
}

std::string PriceTagPayment::ProfitText(float profit) {
    return engine::NumberFormat::Composite("Profit: ${0:F2}", profit);
}

std::string PriceTagPayment::EnergyCostText(int energyCost) {
    return engine::NumberFormat::Composite("{0} <sprite=0>", energyCost);
}

bool PriceTagPayment::PayWithEnergy(int energyCost, const std::function<void()>& onShortage) {
    // A balance equal to the cost is enough: 5 energy pays a cost of 5 and leaves 0. The test
    // comes before the sound, the charge and the event, so a shortage triggers none of them.
    if (Energy::Value() < energyCost) {
        if (onShortage) {
            onShortage();
        }
        SupplyShortage::ShowOutOfEnergy(kNotEnoughEnergy);
        return false;
    }
    UXUtility::PlaySfx(kSavedSound);
    // A tier that costs nothing leaves the energy untouched and is logged under its own booster
    // id.
    if (energyCost > 0) {
        Energy::UpdateManual(-energyCost);
        ScreenAnalytics::LogBooster(kBoosterSetPriceEnergy);
    } else {
        ScreenAnalytics::LogBooster(kBoosterSetPrice);
    }
    return true;
}

void PriceTagPayment::PayWithAd(int idProduct, float marketPrice, std::function<void(float price)> onSaved) {
    // The ad ends frames later: the price goes to the product shown when it was asked.
    const float price = marketPrice * static_cast<float>(GameConst::PriceRewardMultiplier);
    // The callbacks own copies of the id, the price and the caller's function, because this call
    // has returned by the time they run.
    ScreenAds::RequestRewardAds(
        [idProduct, price, onSaved = std::move(onSaved)] {
            UXUtility::PlaySfx(kSavedSound);
            ScreenAnalytics::LogBooster(kBoosterPriceTagAds);
            // Stored before onSaved is called, so a callback that reads the saved prices finds the
            // new one.
            StorePrice(idProduct, price);
            if (onSaved) {
                onSaved(price);
            }
        },
        [] { ToastUtility::ShowErrorToast(kNoAds); });
}
