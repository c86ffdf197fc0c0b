/*
 * Runs the order shop screen and owns its cart. Cards and cart buttons publish item changes, which
 * arrive in OnSelectProduct, are merged into the cart and lead to a redraw of lines and total. OK
 * checks the cart and the cash, pays, then sends the units as shipping orders and closes; the free
 * path goes straight to shipping. Listening starts one frame after the screen is enabled, together
 * with an empty cart, and ends when it is disabled.
 */
#include "game/ui/ordershop/NormalShopPopUp.h"

#include "engine/async/NextFrame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameConst.h"
#include "game/data/SaveDataService.h"
#include "game/data/currency/Cash.h"
#include "game/framework/services/Service.h"
#include "game/framework/uimanager/Layer.h"
#include "game/ui/ordershop/CardList.h"
#include "game/ui/ordershop/ProductPage.h"
#include "game/ui/ordershop/ShopTabGroup.h"
#include "game/ui/popups/Popups.h"
#include "game/ui/popups/ScreenAds.h"
#include "game/ui/shipping/IOnStartNewShippingOrder.h"
#include "game/ui/toast/ToastUtility.h"
#include "game/ui/topbar/IOnHighlightTopBar.h"
#include "game/utility/EngineUtilityExtension.h"
#include "game/utility/PopUpUtility.h"
#include "game/utility/UXUtility.h"

namespace {
using Fennick::Soft::Message;
}  // namespace

bool NormalShopPopUp::Open(int indexTab) {
    NormalShopPopUp* screen = Popups::normalshoppopup.Popup();
    if (!screen) {
        engine::Log::Error("NormalShopPopUp: the scene cannot have the order shop");
        return false;
    }
    // Must come before Show, because OnEnable reads the tab index to select the tab.
    screen->SetOpenTab(indexTab);
    PopUpUtility::Show(*screen);
    return true;
}

void NormalShopPopUp::Awake() {
    EngineUtilityExtension::ListenClick(closeBtn, this, &NormalShopPopUp::OnClose);
    EngineUtilityExtension::ListenClick(okBtn, this, &NormalShopPopUp::OnOk);
    EngineUtilityExtension::ListenClick(clearBtn, this, &NormalShopPopUp::OnClear);
}

void NormalShopPopUp::OnEnable() {
    const auto* layer = GetGameObject().GetComponent<Vantor::UIManager::Runtime::Layer>();
    IOnHighlightTopBar::PublishHighlight(kSourceKey, HighlightType::RightSideOnly,
                                         layer ? layer->Value().Max : 0);
    if (tabGroup) {
        tabGroup->SetSelected(indexTabToOpen);
    }
    pending = std::make_unique<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource({GetDestroyCancellationToken()}));
    ResetCartNextFrame(pending->Token()).Forget();
}

void NormalShopPopUp::OnDisable() {
    if (pending) {
        pending->Cancel();
        pending.reset();
    }
    // If the screen is disabled before the waiting frame has passed, it has not subscribed yet;
    // the flag keeps UnSub paired with an earlier Sub.
    if (subscribed) {
        Message::Use<std::string>().With(this).UnSub(OnSelectProductEvent);
        subscribed = false;
    }
}

engine::Task<void> NormalShopPopUp::ResetCartNextFrame(engine::CancellationToken token) {
    co_await engine::NextFrame(token);
    if (!subscribed) {
        Message::Use<std::string>().With(this).Sub(OnSelectProductEvent);
        subscribed = true;
    }
    // The cart is emptied here on opening, not on closing, so its lines remain in memory while the
    // screen is hidden.
    cartListDatas.clear();
    RedrawCart();
    UpdateTotal();
}

// Merges a change into the cart. A line is identified by product id and item type together, since
// goods and furniture ids come from different tables and may be equal. A line of 3 that receives
// -1 becomes 2; a line of 1 that receives -1 would reach 0 and is erased.
void NormalShopPopUp::OnSelectProduct(const CartListItemInfo& itemData) {
    auto found = std::find_if(cartListDatas.begin(), cartListDatas.end(), [&itemData](const auto& line) {
        return line->productId == itemData.productId && line->itemType == itemData.itemType;
    });
    if (found == cartListDatas.end()) {
        // The cart stores its own copy, because later changes are added to this object's quantity.
        cartListDatas.push_back(std::make_shared<CartListItemInfo>(itemData));
    } else if ((*found)->quantity + itemData.quantity > 0) {
        (*found)->quantity += itemData.quantity;
    } else {
        cartListDatas.erase(found);
    }
    RedrawCart();
    UpdateTotal();
}

// Line cards follow the cart position, not the product. When the second of three lines is removed,
// the former third is bound to the second card and the third card is hidden, so every line is
// bound again after a change.
void NormalShopPopUp::RedrawCart() {
    for (std::size_t i = 0; i < cartListDatas.size(); ++i) {
        if (CartListItem* line =
                CardList<CartListItem>::At(cartLines, cartLineTemplate, cartContent.Get(), i)) {
            line->Bind(cartListDatas[i]);
        }
    }
    CardList<CartListItem>::HideFrom(cartLines, cartListDatas.size());
}

float NormalShopPopUp::Total() const {
    float total = 0.f;
    for (const auto& line : cartListDatas) {
        total += line->price * static_cast<float>(line->quantity);
    }
    return total;
}

void NormalShopPopUp::UpdateTotal() {
    if (!totalPriceText) {
        return;
    }
    const float total = Total();
    totalPriceText->SetText(std::string(GameConst::CURRENCY_TYPE) + engine::NumberFormat::Format(total));
    // A total equal to the cash keeps the normal colour, matching OnOk, which refuses only a total
    // above it.
    totalPriceText->SetColor(total <= Cash::Value().value ? normalColor : notEnoughColor);
}

// Both refusals return before anything is changed, so the cart stays as it was and the screen
// stays open. Payment comes before shipping.
void NormalShopPopUp::OnOk() {
    UXUtility::PlaySfx(kClickSound);
    if (cartListDatas.empty()) {
        ToastUtility::ShowErrorToast(kEmptyCart);
        return;
    }
    const float total = Total();
    if (total > Cash::Value().value) {
        ToastUtility::ShowErrorToast(kNotEnoughCash);
        return;
    }
    // The total is passed as a negative amount because this call applies a change to the cash, not
    // a new balance.
    Cash::UpdateManual(Cash(-total));
    // The expense is only a statistic: without save data it is skipped and the order still goes
    // out.
    if (auto* saves = Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
        saves && saves->StatisticalSaveData) {
        saves->StatisticalSaveData->AddTodayExpense(total);
    }
    UXUtility::Vibrate(VibrateStyle::Medium);
    ShipCart();
}

// Skips OnOk's checks, the payment and the expense entry. With an empty cart it sends no orders
// but still plays the box effect and closes the screen.
void NormalShopPopUp::BuyForFree() {
    UXUtility::PlaySfx(kClickSound);
    UXUtility::Vibrate(VibrateStyle::Medium);
    ShipCart();
}

void NormalShopPopUp::ShipCart() {
    // Copied: a subscriber may change the cart while it is sent.
    const std::vector<std::shared_ptr<CartListItemInfo>> lines = cartListDatas;
    for (const auto& line : lines) {
        for (int unit = 0; unit < line->quantity; ++unit) {
            // One order per unit at the unit price: a line of 3 publishes three orders of quantity
            // 1.
            IOnStartNewShippingOrder::Publish(line->productId, line->price, 1, line->spawnType);
        }
    }
    ToastUtility::FlyResource(EffectFlyType::Box, okBtn ? okBtn->GetTransform().Position() : glm::vec3(0.f));
    CloseSequence();
}

void NormalShopPopUp::OnClear() {
    UXUtility::PlaySfx(kClickSound);
    cartListDatas.clear();
    RedrawCart();
    UpdateTotal();
}

void NormalShopPopUp::OnClose() {
    UXUtility::PlaySfx(kClickSound);
    CloseSequence();
}

void NormalShopPopUp::CloseSequence() {
    ScreenAds::RequestInterAds();
    // The top bar is reset only once the hide has completed, so the highlight from OnEnable lasts
    // through the animation. The source key must be the same in both calls.
    PopUpUtility::Hide(*this).OnComplete([] { IOnHighlightTopBar::PublishReset(kSourceKey); });
}

void NormalShopPopUp::ScrollToProduct(int index, std::function<void()> onComplete) {
    if (!productPage) {
        engine::Log::Warning("NormalShopPopUp: no goods page to scroll");
        // The callback runs even without a page, so a caller waiting for the scroll can go on.
        if (onComplete) {
            onComplete();
        }
        return;
    }
    productPage->ScrollToProduct(index, std::move(onComplete));
}

ProductListItem* NormalShopPopUp::GetTutorialItemWithID(int id) const {
    if (id < 0 || !productPage) {
        return nullptr;
    }
    for (ProductListItem* card : productPage->ShownCards()) {
        if (card->MatchID(id)) {
            return card;
        }
    }
    return nullptr;
}

ProductListItem* NormalShopPopUp::GetTutorialItemAtIndex(int index) const {
    if (index < 0 || !productPage) {
        return nullptr;
    }
    // The index counts shown cards from 0: with five shown, 4 gives the last and 5 gives nullptr.
    const std::vector<ProductListItem*> shown = productPage->ShownCards();
    return static_cast<std::size_t>(index) < shown.size() ? shown[static_cast<std::size_t>(index)] : nullptr;
}
