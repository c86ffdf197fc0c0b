/*
 * Looks a template name up in a table of screens and runs the opener stored beside it. Most
 * openers call the game's own way of showing the screen, so it comes up with real content. The two
 * payment screens and the price list need further input once they are up, so their openers return
 * true first and the rest follows in a coroutine or a delayed call. The screen may therefore still
 * be changing after Open has returned.
 */
#include "game/content/ScreenPreview.h"

#include <array>

#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/content/CounterPreview.h"
#include "game/content/Store1Staff.h"
#include "game/ui/payment/ATMPaymentPopUp.h"
#include "game/ui/payment/CashPaymentPopUp.h"
#include "game/ui/payment/PaymentScreens.h"
#include "game/ui/popups/Popups.h"
#include "game/ui/pricelist/AllPriceTagPopUp.h"
#include "game/ui/pricetag/PriceTagPopUp.h"
#include "game/ui/suggestsupply/SupplyShortage.h"
#include "game/ui/topbar/TopBarScreens.h"
#include "game/utility/PopUpUtility.h"

namespace {

// A customer's bill of 12.50 paid with 20: $5 and $2 handed back so far.
engine::Task<void> CashMidCheckout() {
    // The checkout is started without being awaited, since it would otherwise hold up the taps
    // below that are part of it. The screen can be used only once it is the top popup.
    PaymentScreens::RunCash(20.f, 12.5f, {}).Forget();
    CashPaymentPopUp* screen = co_await PopUpUtility::WaitForPopUpAtTop<CashPaymentPopUp>();
    for (std::size_t i = 0; i < screen->cashBtns.size(); ++i) {
        // Values are in cents, so 500 and 200 are $5 and $2. Of the 7.50 due, 7.00 is handed back
        // and 0.50 is still missing.
        if (screen->cashBtns[i].Value == 500 || screen->cashBtns[i].Value == 200) {
            screen->OnClickCash(static_cast<int>(i));
        }
    }
}

// A card bill of 12.47 with "12.4" typed.
engine::Task<void> CardMidCheckout() {
    PaymentScreens::RunCard(12.47f, {}).Forget();
    ATMPaymentPopUp* screen = co_await PopUpUtility::WaitForPopUpAtTop<ATMPaymentPopUp>();
    // The order of the calls is the order of typing: 1, 2, the dot, then 4. One digit is left to
    // enter, so the bill is not yet matched.
    for (int digit : {1, 2}) {
        screen->OnClickNumAction(digit);
    }
    screen->OnClickDotBtn();
    screen->OnClickNumAction(4);
}

// The list with its first product picked once the list is built, so the editor shows too.
bool OpenPriceList() {
    if (!AllPriceTagPopUp::Open()) {
        return false;
    }
    // The callback runs 0.2 seconds later, when the screen may already be gone, so it holds a Ref
    // that can be tested instead of a raw pointer.
    engine::Ref<AllPriceTagPopUp> screen(Popups::allpricetagpopup.Popup());
    engine::Engine::Current().Tweens().DelayedCall(0.2f, [screen] {
        if (screen && !screen->productsList.empty()) {
            screen->OnSelectProduct(screen->productsList.front()->productId);
        }
    });
    return true;
}

// The handle is stored instead of its path, so the name is read at the time of the lookup. The
// openers capture nothing, which lets them convert to plain function pointers.
struct Preview {
    const PopupHandleBase* handle;
    bool (*open)();
};

// The size must equal the number of entries: with a larger one the spare entries would hold null
// handles, which Open's loop would dereference.
const std::array<Preview, 9>& Previews() {
    static const std::array<Preview, 9> previews{{
        {&Popups::outofenergypopup, [] { return SupplyShortage::ShowOutOfEnergy(); }},
        {&Popups::outofdiamondpopup, [] { return SupplyShortage::ShowOutOfDiamond(); }},
        // As the top bar's Order button opens it.
        {&Popups::normalshoppopup, [] { return TopBarScreens::OpenOrderShop(); }},
        {&Popups::pricetagpopup, [] { return PriceTagPopUp::ShowFor(ScreenPreview::kPricedProduct); }},
        // Mounted at a counter with a stand-in shopper's goods, the first ones scanned.
        {&Popups::cashiermountingpopup, [] { return CounterPreview::Open(); }},
        // As a tap on a waiting candidate opens it.
        {&Popups::hirestaffpopup, [] { return Store1Staff::PreviewHiringScreen(); }},
        {&Popups::cashpaymentpopup,
         [] {
             // The popup is checked before the checkout starts, because the coroutine has no way
             // to report failure to Open.
             if (!Popups::cashpaymentpopup.Popup()) {
                 return false;
             }
             CashMidCheckout().Forget();
             return true;
         }},
        {&Popups::atmpaymentpopup,
         [] {
             if (!Popups::atmpaymentpopup.Popup()) {
                 return false;
             }
             CardMidCheckout().Forget();
             return true;
         }},
        {&Popups::allpricetagpopup, [] { return OpenPriceList(); }},
    }};
    return previews;
}

}  // namespace

bool ScreenPreview::Open(const std::string& name) {
    for (const Preview& preview : Previews()) {
        // The match is exact, including case: "HireStaffPopup" and "HireStaffPopUp" are different
        // names.
        if (preview.handle->Path() == name) {
            return preview.open();
        }
    }
    engine::Log::Error("ScreenPreview: no screen named '" + name + "' can be opened");
    return false;
}
