/*
 * Counts the change handed out in whole cents and remembers the taps so that undo can reverse
 * them. InitValueForPaid comes first and sets the bill and the change due; Paid then empties the
 * tap list and waits for onComplete. A tap adds to tempValue and thrownOutCash, tells
 * PaymentPCUtility the new sum and throws a prop, and undo or clear-all takes these back. OK and
 * automatic payment both end in Credit, after which taps change nothing.
 */
#include "game/ui/payment/CashPaymentPopUp.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameConst.h"
#include "game/data/tables/USCurrency.h"
#include "game/ui/payment/PaymentPopUpVisual.h"
#include "game/ui/toast/ToastUtility.h"
#include "game/utility/EngineUtilityExtension.h"
#include "game/utility/UXUtility.h"
#include "game/world/checkout/PaymentPCUtility.h"
#include "game/world/checkout/PlayerWallet.h"

namespace {

// Started and left to run: the prop lands while the player goes on tapping.
void Wallet(void (*act)(PlayerWallet&, float), float value = 0.f) {
    // Without a wallet only the prop is skipped; the sums are kept by the screen and do not depend
    // on it.
    if (PlayerWallet* wallet = PlayerWallet::Instance()) {
        act(*wallet, value);
    }
}

void Throw(PlayerWallet& wallet, float value) {
    wallet.GiveMoney<USCurrency>(value).Forget();
}

}  // namespace

// The division is in integers, so a denomination of 100 cents or more has to be whole dollars to
// be labelled in full.
std::string CashPaymentPopUp::Label(int cents) {
    if (cents >= 100) {
        return engine::NumberFormat::Composite("{0}{1}", GameConst::CURRENCY_TYPE, cents / 100);
    }
    return engine::NumberFormat::Composite("{0}c", cents);
}

void CashPaymentPopUp::InitValueForPaid(float givenCash, float amount) {
    onComplete = false;
    tempValue = 0;
    moneyGainAmount = amount;
    // A customer who gives 20 for a bill of 12.75 is due 7.25.
    changeAmount = givenCash - amount;
}

void CashPaymentPopUp::Awake() {
    thrownOutCash.clear();
    for (std::size_t i = 0; i < cashBtns.size(); ++i) {
        CashBtn& cash = cashBtns[i];
        if (cash.AmountText) {
            cash.AmountText->SetText(Label(cash.Value));
        }
        if (cash.Btn) {
            engine::Ref<CashPaymentPopUp> self(this);
            // Keeps the index, which OnClickCash checks against the current list, and not a
            // reference into the vector, which would dangle if the vector grew.
            cash.Btn->onClick.AddListener([self, index = static_cast<int>(i)] {
                if (self) {
                    self->OnClickCash(index);
                }
            });
        }
    }
    EngineUtilityExtension::ListenClick(undoBtn, this, &CashPaymentPopUp::OnClickUndo);
    EngineUtilityExtension::ListenClick(clearAllBtn, this, &CashPaymentPopUp::OnClickClearAll);
    EngineUtilityExtension::ListenClick(oKBtn, this, &CashPaymentPopUp::OnClickOKBtn);
    EngineUtilityExtension::ListenClick(payWithEnergyBtn, this, &CashPaymentPopUp::OnClickAutoPaidBtn);
}

void CashPaymentPopUp::OnEnable() {
    PaymentScreens::OnScreenEnabled(paymentPopUpVisual.Get(), payWithEnergyCostGO.Get(), payWithAdsGO.Get());
}

// A change due of 5 matches the button of 500 cents; 7.25 matches no single button and gives null
// with zeroing false. Callers need zeroing to tell that null from the one for no change due, which
// also covers a negative amount.
engine::Button* CashPaymentPopUp::GetTargetCashBtn(bool& zeroing) const {
    zeroing = changeAmount < kTolerance;
    if (zeroing) {
        return nullptr;
    }
    for (const CashBtn& cash : cashBtns) {
        if (std::abs(static_cast<float>(cash.Value) / 100.f - changeAmount) < kTolerance) {
            return cash.Btn.Get();
        }
    }
    return nullptr;
}

void CashPaymentPopUp::TellChangeGiven() const {
    // The sum turns into dollars only here and in the OK check. Kept in cents, it gathers no
    // rounding error over many taps.
    const float given = static_cast<float>(tempValue) / 100.f;
    PaymentPCUtility::OnChangePaymentAmount(given, engine::NumberFormat::Format(given));
}

void CashPaymentPopUp::ToggleDocking(bool show) const {
    if (paymentPopUpVisual) {
        paymentPopUpVisual->ToggleDockingRightBtns(show);
    }
}

void CashPaymentPopUp::OnClickCash(int index) {
    if (onComplete || index < 0 || index >= static_cast<int>(cashBtns.size())) {
        return;
    }
    const int value = cashBtns[static_cast<std::size_t>(index)].Value;
    UXUtility::PlaySfx(value < 100 ? kCoinSound : kBillSound);
    tempValue += value;
    // Only the first tap slides the correction keys out, so the list is tested before this tap
    // joins it.
    if (thrownOutCash.empty()) {
        ToggleDocking(true);
    }
    thrownOutCash.push_back(index);
    TellChangeGiven();
    Wallet(&Throw, static_cast<float>(value) / 100.f);
}

void CashPaymentPopUp::OnClickUndo() {
    UXUtility::PlaySfx(PaymentScreens::kClickSound);
    if (onComplete || thrownOutCash.empty()) {
        return;
    }
    // The value is read before the pop drops its index. After taps of 500 and 25 the sum is 525,
    // and undo brings it back to 500.
    tempValue -= cashBtns[static_cast<std::size_t>(thrownOutCash.back())].Value;
    thrownOutCash.pop_back();
    if (thrownOutCash.empty()) {
        ToggleDocking(false);
    }
    Wallet([](PlayerWallet& wallet, float) { wallet.TakeBackMoney().Forget(); });
    TellChangeGiven();
}

void CashPaymentPopUp::OnClickClearAll() {
    UXUtility::PlaySfx(PaymentScreens::kClickSound);
    if (onComplete) {
        return;
    }
    thrownOutCash.clear();
    ToggleDocking(false);
    tempValue = 0;
    Wallet([](PlayerWallet& wallet, float) { wallet.Clear(); });
    PaymentPCUtility::OnChangePaymentAmount(0.f, "0");
}

void CashPaymentPopUp::OnClickOKBtn() {
    if (onComplete) {
        return;
    }
    // With 725 cents given and 7.25 due the difference is about 0 and passes. One cent off is
    // twenty times the tolerance, so the tolerance absorbs float rounding but no missing coin.
    // With no change due, OK passes with nothing tapped.
    if (std::abs(static_cast<float>(tempValue) / 100.f - changeAmount) >= kTolerance) {
        PaymentScreens::WrongAmount();
        return;
    }
    Credit(oKBtn.Get());
}

void CashPaymentPopUp::OnClickAutoPaidBtn() {
    UXUtility::PlaySfx(PaymentScreens::kClickSound);
    if (onComplete) {
        return;
    }
    engine::Ref<CashPaymentPopUp> self(this);
    PaymentScreens::AutoPay(*this, [self] {
        if (self) {
            self->AutoPaid();
        }
    });
}

void CashPaymentPopUp::AutoPaid() {
    // A reward ad can end after the player has already confirmed by hand; the bill must not be
    // credited again.
    if (onComplete) {
        return;
    }
    // The larger half of the denominations lands on the counter, each once or twice.
    for (int i = static_cast<int>(cashBtns.size()) - 1; i >= static_cast<int>(cashBtns.size()) / 2; --i) {
        // The bound is drawn anew at each test: the first throw passes whatever comes, the second
        // needs a 2. With 9 buttons the outer loop runs from index 8 down to 4. The props are for
        // show and leave tempValue alone.
        for (int thrown = 0; thrown < engine::Random::Range(1, 3); ++thrown) {
            Wallet(&Throw, static_cast<float>(cashBtns[static_cast<std::size_t>(i)].Value) / 100.f);
        }
    }
    Credit(payWithEnergyBtn.Get());
}

void CashPaymentPopUp::Credit(engine::Button* from) {
    onComplete = true;
    // The bill is earned, not the cash handed over: 12.75 out of the 20 given.
    PaymentScreens::Credit(moneyGainAmount, onCredited,
                           from ? from->GetTransform().Position() : GetTransform().Position());
}

engine::Task<void> CashPaymentPopUp::Paid() {
    // InitValueForPaid resets the sum but not this list. An index left from an earlier payment
    // would let undo subtract a value that is not in the new sum.
    thrownOutCash.clear();
    return PaymentScreens::FinishWhenDone(*this, onComplete);
}
