/*
 * Fills the out-of-energy screen from one shop row and pays out energy for diamonds or for a
 * watched ad. Awake copies the row into an optional that OnEnable displays and OnBuyWithDiamond
 * charges, so the paid half does nothing when it is empty. The ad purchase runs in the base class,
 * which calls the function AdsReward returns.
 */
#include "game/ui/suggestsupply/OutOfEnergyPopUp.h"

#include "engine/core/GameObject.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameConst.h"
#include "game/data/currency/Diamond.h"
#include "game/data/currency/Energy.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/ShopEnergyPack.h"
#include "game/ui/suggestsupply/SupplyShortage.h"
#include "game/ui/toast/ToastUtility.h"
#include "game/utility/UXUtility.h"

using engine::NumberFormat;

void OutOfEnergyPopUp::Awake() {
    SupplyPopUp::Awake();
    const ShopEnergyPack* table = Database::Get<ShopEnergyPack>();
    const ShopEnergyPackItem* row = table ? table->GetRowByID(packageID) : nullptr;
    if (row) {
        // A copy, so later methods need no table lookup.
        shopEnergyPackItem = *row;
    } else if (diamondOffer) {
        diamondOffer->SetActive(false);
    }
}

void OutOfEnergyPopUp::OnEnable() {
    if (shopEnergyPackItem) {
        if (diamondValueText) {
            diamondValueText->SetText(NumberFormat::Composite("+{0}", shopEnergyPackItem->Value));
        }
        if (diamondCostText) {
            diamondCostText->SetText(NumberFormat::Composite("<sprite=0>{0}", shopEnergyPackItem->Price));
        }
    }
    if (adsValueText) {
        adsValueText->SetText(NumberFormat::Composite("+{0}", GameConst::AdsFreeEnergy));
    }
}

void OutOfEnergyPopUp::OnBuyWithDiamond() {
    if (!shopEnergyPackItem) {
        return;
    }
    UXUtility::PlaySfx(kClickSound);
    // A balance equal to the price is enough: at a price of 20, 20 diamonds pass, while 19 lead to
    // the diamond screen with nothing charged.
    if (Diamond::Value() < shopEnergyPackItem->Price) {
        SupplyShortage::ShowOutOfDiamond(kNotEnoughDiamond);
        return;
    }
    Diamond::UpdateManual(-shopEnergyPackItem->Price);
    Energy::UpdateManual(shopEnergyPackItem->Value);
    ToastUtility::FlyResource(EffectFlyType::Energy, buyWithDiamondBtn->GetTransform().Position());
}

std::function<void()> OutOfEnergyPopUp::AdsReward() const {
    // Captures nothing of the screen, so it can outlive it.
    return [] { Energy::UpdateManual(GameConst::AdsFreeEnergy); };
}
