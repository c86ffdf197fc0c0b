/*
 * Lists the products now on the shelves and lets the player reprice one of them, for energy or for
 * a watched ad. Enabling the screen schedules BuildList for the next frame; picking a card leads
 * through OnSelectProduct to SetUpEditor, which loads the editor's fields. The price setter
 * reports changes to OnValueChange, and both payment paths end in OnSaved. The rows in
 * productsList are shared with the cards, so a changed row is followed by RedrawCards to become
 * visible.
 */
#include "game/ui/pricelist/AllPriceTagPopUp.h"

#include <algorithm>

#include "engine/async/NextFrame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/GameConst.h"
#include "game/data/SaveDataService.h"
#include "game/data/tables/Item.h"
#include "game/framework/services/Service.h"
#include "game/ui/ordershop/CardList.h"
#include "game/ui/popups/Popups.h"
#include "game/ui/popups/ScreenAds.h"
#include "game/ui/pricetag/PriceSetter.h"
#include "game/ui/pricetag/PriceTagPayment.h"
#include "game/ui/toast/ToastUtility.h"
#include "game/utility/EngineUtilityExtension.h"
#include "game/utility/PopUpUtility.h"
#include "game/utility/UXUtility.h"
#include "game/world/furniture/IStoreSpawner.h"
#include "game/world/goods/IGoods.h"
#include "game/world/shelf/ICabin.h"
#include "game/world/shelf/IPartition.h"
#include "game/world/shelf/PartitionSlot.h"

namespace {

// The saved price, or else the market price.
float PriceOf(const ItemData& row) {
    float price = row.MarketPrice;
    const auto* saves = Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
    // The lookup writes into `price`, which is used only on success; the fallback below reads the
    // row again and so does not depend on what a failed lookup left there.
    if (saves && saves->ItemPriceData && saves->ItemPriceData->TryGetItemPrice(row.ID, price)) {
        return price;
    }
    return row.MarketPrice;
}

}  // namespace

bool AllPriceTagPopUp::Open() {
    AllPriceTagPopUp* screen = Popups::allpricetagpopup.Popup();
    if (!screen) {
        engine::Log::Error("AllPriceTagPopUp: the scene cannot have the price list");
        return false;
    }
    // A list that is already open is left as it is, without playing its show again, and still
    // counts as success.
    if (!screen->GetGameObject().ActiveSelf()) {
        PopUpUtility::Show(*screen);
    }
    return true;
}

std::vector<int> AllPriceTagPopUp::ShelvedProducts() {
    std::vector<int> ids;
    const IStoreSpawner* hub = IStoreSpawner::Find();
    if (!hub) {
        return ids;
    }
    for (const engine::Ref<ICabin>& cabin : hub->GetCabins()) {
        if (!cabin) {
            continue;
        }
        for (const engine::Ref<IPartition>& partition : cabin->GetPartitions()) {
            if (!partition) {
                continue;
            }
            for (const engine::Ref<PartitionSlot>& slot : partition->Slots()) {
                // The order of the tests matters: the slot must exist before it is asked whether
                // it is empty, and the good before its row is read.
                const IGoods* goods = slot && !slot->IsSlotEmpty() ? slot->HoldingGood() : nullptr;
                if (const ItemData* row = goods ? goods->GetItemData() : nullptr) {
                    ids.push_back(row->ID);
                }
            }
        }
    }
    // std::unique drops only neighbouring duplicates, so the ids are sorted first: 7, 3, 7 becomes
    // 3, 7, 7 and then 3, 7. It also gives the list a steady order, whatever shelf a product
    // stands on.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

void AllPriceTagPopUp::Awake() {
    EngineUtilityExtension::ListenClick(closeBtn, this, &AllPriceTagPopUp::OnClose);
    EngineUtilityExtension::ListenClick(changeBtn, this, &AllPriceTagPopUp::OnChange);
    EngineUtilityExtension::ListenClick(changeWithRewardBtn, this, &AllPriceTagPopUp::OnChangeWithReward);
}

void AllPriceTagPopUp::OnEnable() {
    if (priceSavedObject) {
        priceSavedObject->SetActive(false);
    }
    ShowPayButtons(true, true);
    // Linked to the destroy token, so the pending build is cancelled either by OnDisable or by the
    // destruction of the screen. A fresh source is made on each enable, because a cancelled one
    // cannot be used again.
    pending = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource({GetDestroyCancellationToken()}));
    BuildNextFrame(pending->Token()).Forget();
}

void AllPriceTagPopUp::OnDisable() {
    if (pending) {
        pending->Cancel();
        pending.reset();
    }
}

// The token is taken by value, as OnDisable resets `pending` while this task may still be waiting.
engine::Task<void> AllPriceTagPopUp::BuildNextFrame(engine::CancellationToken token) {
    co_await engine::NextFrame(token);
    BuildList();
    // No product is picked yet in a newly built list, so turnOff shows in place of turnOn until
    // SetUpEditor swaps them.
    if (turnOn) {
        turnOn->SetActive(false);
    }
    if (turnOff) {
        turnOff->SetActive(true);
    }
}

void AllPriceTagPopUp::BuildList() {
    productsList.clear();
    for (int id : ShelvedProducts()) {
        const ItemData* row = PriceTagPayment::Row(id);
        // A product without a data row or an icon gets no card, so productsList can be shorter
        // than the list of shelved ids.
        if (!row || row->ShopIcon.empty()) {
            continue;
        }
        auto info = std::make_shared<ProductPriceTagItemInfo>();
        info->productId = id;
        info->name = row->Name;
        info->icon = row->ShopIcon;
        info->currentPrice = PriceOf(*row);
        // Profit per unit: a price of 5.00 on a product bought at 3.50 gives 1.50.
        info->profit = info->currentPrice - row->UnitBoughtPrice;
        info->OnSelectProduct = [self = engine::Ref<AllPriceTagPopUp>(this)](int productId) {
            if (self) {
                self->OnSelectProduct(productId);
            }
        };
        productsList.push_back(std::move(info));
    }
    for (std::size_t i = 0; i < productsList.size(); ++i) {
        if (ProductPriceTagItem* card =
                CardList<ProductPriceTagItem>::At(cards, cardTemplate, productContent.Get(), i)) {
            card->Bind(productsList[i]);
        }
    }
    // Cards are reused between builds; after a list of 8, a list of 5 hides those from index 5 on,
    // so old products do not linger.
    CardList<ProductPriceTagItem>::HideFrom(cards, productsList.size());
    FitContent();
}

void AllPriceTagPopUp::FitContent() const {
    const auto* grid =
        productContent ? productContent->GetGameObject().GetComponent<engine::GridLayoutGroup>() : nullptr;
    if (!grid) {
        return;
    }
    // The shelves may hold any number of products: the content grows to the rows so each can be
    // scrolled to, and no further.
    const int count = static_cast<int>(productsList.size());
    // Division rounded up: 7 products at 3 to a row give (7 + 2) / 3 = 3 rows, and an empty list
    // gives 0. The constraint count must be at least 1.
    const int rows = (count + grid->ConstraintCount() - 1) / grid->ConstraintCount();
    // Gaps lie between rows, one fewer than the rows: 3 rows of 100 with spacing 10 and padding 5
    // + 5 make 10 + 300 + 20 = 330. The max keeps an empty list from subtracting a gap.
    const float height = grid->Padding().top + grid->Padding().bottom +
                         static_cast<float>(rows) * grid->CellSize().y +
                         static_cast<float>(std::max(rows - 1, 0)) * grid->Spacing().y;
    productContent->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

void AllPriceTagPopUp::OnSelectProduct(int idProduct) {
    bool matched = false;
    for (const auto& row : productsList) {
        // The flag is rewritten on all rows, so a new pick also clears the previous one.
        row->selected = row->productId == idProduct;
        matched = matched || row->selected;
    }
    if (!matched) {
        return;
    }
    RedrawCards();
    SetUpEditor(idProduct);
    if (priceSavedObject) {
        priceSavedObject->SetActive(false);
    }
    ShowPayButtons(true, true);
}

// Loads the editor for a product, both on a pick and again after a save. A product without a data
// row gives zero prices and empty texts.
void AllPriceTagPopUp::SetUpEditor(int idProduct) {
    if (turnOn && !turnOn->ActiveSelf()) {
        turnOn->SetActive(true);
        if (turnOff) {
            turnOff->SetActive(false);
        }
    }
    selectedId = idProduct;
    const ItemData* row = PriceTagPayment::Row(idProduct);
    cost = row ? row->UnitBoughtPrice : 0.f;
    marketPrice = row ? row->MarketPrice : 0.f;
    currentPrice = row ? PriceOf(*row) : 0.f;
    engine::Log::Info(engine::NumberFormat::Composite("get current price = {0}", currentPrice));
    // Drops the tier of the previous product or price. This comes before InitPrice so that a tier
    // reported through the callback is not overwritten.
    changePriceCost = PriceTagInfo{};
    // The payment handlers do nothing while this is false, so there is no paying before a product
    // has been loaded.
    hasTier = true;
    if (itemNameText) {
        itemNameText->SetText(row ? row->Name : std::string());
    }
    if (itemIcon) {
        itemIcon->SetSprite(row ? row->ShopIcon : std::string());
    }
    if (priceSetter) {
        priceSetter->InitPrice(
            marketPrice, currentPrice,
            [self = engine::Ref<AllPriceTagPopUp>(this)](float price, const PriceTagInfo& tier) {
                if (self) {
                    self->OnValueChange(price, tier);
                }
            });
    }
    // Called here as well as in OnValueChange, so the texts are right even if the setter reports
    // nothing or is missing.
    RefreshTexts();
}

// A moved price is no longer the saved one, so the saved mark goes and changeBtn, hidden by
// OnSaved, returns. changeWithRewardBtn keeps whatever state it had.
void AllPriceTagPopUp::OnValueChange(float price, const PriceTagInfo& tier) {
    changePriceCost = tier;
    currentPrice = price;
    if (priceSavedObject) {
        priceSavedObject->SetActive(false);
    }
    if (changeBtn) {
        changeBtn->GetGameObject().SetActive(true);
    }
    RefreshTexts();
}

void AllPriceTagPopUp::RefreshTexts() {
    if (priceText) {
        priceText->SetText(
            engine::NumberFormat::Composite("{0}{1:F2}", GameConst::CURRENCY_TYPE, currentPrice));
    }
    if (profitText) {
        // Computed from the editor's fields and not from the product's row, so it follows the
        // price while it is being edited, before anything is saved.
        profitText->SetText(PriceTagPayment::ProfitText(currentPrice - cost));
    }
    if (energyCostText) {
        energyCostText->SetText(PriceTagPayment::EnergyCostText(changePriceCost.energyCost));
    }
}

void AllPriceTagPopUp::RedrawCards() {
    for (const engine::Ref<ProductPriceTagItem>& card : cards) {
        // Hidden cards are skipped, as they may still be bound to rows of an earlier, longer list.
        if (card && card->GetGameObject().ActiveSelf()) {
            card->Redraw();
        }
    }
}

void AllPriceTagPopUp::ShowPayButtons(bool change, bool reward) {
    if (changeBtn) {
        changeBtn->GetGameObject().SetActive(change);
    }
    if (changeWithRewardBtn) {
        changeWithRewardBtn->GetGameObject().SetActive(reward);
    }
}

void AllPriceTagPopUp::OnChange() {
    UXUtility::PlaySfx(kClickSound);
    if (!hasTier) {
        return;
    }
    // Payment comes before storing: when it is refused, the saved price and the editor stay as
    // they were.
    if (!PriceTagPayment::PayWithEnergy(changePriceCost.energyCost)) {
        return;
    }
    engine::Log::Info(
        engine::NumberFormat::Composite("save price for id = {0}: {1}", selectedId, currentPrice));
    PriceTagPayment::StorePrice(selectedId, currentPrice);
    OnSaved(currentPrice);
}

void AllPriceTagPopUp::OnChangeWithReward() {
    UXUtility::PlaySfx(kClickSound);
    if (!hasTier) {
        return;
    }
    // The price to show comes back through the callback and need not be the one in the editor. The
    // id is captured at the tap, since another product may be picked before the ad ends.
    PriceTagPayment::PayWithAd(selectedId, marketPrice,
                               [self = engine::Ref<AllPriceTagPopUp>(this), id = selectedId](float price) {
                                   // A save for a product no longer picked leaves the editor alone.
                                   if (self && self->selectedId == id) {
                                       self->OnSaved(price);
                                   }
                               });
}

// Expects the new price to be stored already, because SetUpEditor below reads it back through
// PriceOf.
void AllPriceTagPopUp::OnSaved(float price) {
    if (priceSavedObject) {
        priceSavedObject->SetActive(true);
    }
    ShowPayButtons(false, false);
    if (priceSetParticle) {
        engine::Engine::Current().Tweens().PunchScale(priceSetParticle->GetTransform(), glm::vec3(0.3f),
                                                      0.4f);
    }
    for (const auto& row : productsList) {
        if (row->productId == selectedId) {
            // Must run before currentPrice is overwritten: going from 5 to 6 with a profit of 2
            // adds 1 and gives 3, while in the other order the difference would be 0. The cost is
            // not needed for this.
            row->profit += price - row->currentPrice;
            row->currentPrice = price;
        }
    }
    RedrawCards();
    // Reloading the editor also resets the tier, so the energy cost just paid does not stay on as
    // the cost of the next change.
    SetUpEditor(selectedId);
    ToastUtility::ShowNormalToast(kPriceChanged);
}

void AllPriceTagPopUp::OnClose() {
    // The request returns nothing to wait for and does nothing without an ad policy, so the screen
    // goes on to hide either way.
    ScreenAds::RequestInterAds();
    UXUtility::PlaySfx(kClickSound);
    PopUpUtility::Hide(*this);
}
