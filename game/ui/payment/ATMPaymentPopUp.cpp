/*
 * Collects a typed amount as text in tempValue and compares it with the bill only on confirm.
 * InitValueForPaid has to run before each payment, to reset the entry and lower onComplete. The
 * key handlers edit the text, show it and report its number to PaymentPCUtility; Credit raises
 * onComplete, which ends the wait started by Paid and makes the keys leave the entry alone.
 */
#include "game/ui/payment/ATMPaymentPopUp.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/text/NumberParser.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/payment/PaymentPopUpVisual.h"
#include "game/ui/toast/ToastUtility.h"
#include "game/utility/EngineUtilityExtension.h"
#include "game/utility/UXUtility.h"
#include "game/world/checkout/PaymentPCUtility.h"

bool ATMPaymentPopUp::TryRead(const std::string& entry, float& value) {
    return engine::NumberParser::TryParse(entry, value, engine::Culture::Invariant());
}

bool ATMPaymentPopUp::SameAmount(float a, float b) {
    const float scale = std::max(std::abs(a), std::abs(b));
    // For amounts near 12.5 the tolerance is 0.0000125. The floor is what makes two zeros equal:
    // their scale is 0 and the comparison is strict, so 0 < 0 would fail.
    return std::abs(a - b) < std::max(0.000001f * scale, 8.f * std::numeric_limits<float>::denorm_min());
}

// Leaves the text on screen as it was; Paid shows the fresh "0".
void ATMPaymentPopUp::InitValueForPaid(float amount) {
    onComplete = false;
    tempValue = "0";
    changeAmount = amount;
}

void ATMPaymentPopUp::Awake() {
    for (int digit = 0; digit < static_cast<int>(numberBtns.size()); ++digit) {
        if (const engine::Ref<engine::Button>& key = numberBtns[static_cast<std::size_t>(digit)]) {
            // The handler holds a Ref instead of a bare this and tests it at each click, so it
            // does nothing once the pop-up is gone.
            engine::Ref<ATMPaymentPopUp> self(this);
            key->onClick.AddListener([self, digit] {
                if (self) {
                    self->OnClickNumAction(digit);
                }
            });
        }
    }
    EngineUtilityExtension::ListenClick(dotBtn, this, &ATMPaymentPopUp::OnClickDotBtn);
    EngineUtilityExtension::ListenClick(deleteOneBtn, this, &ATMPaymentPopUp::OnClickDeleteOneBtn);
    EngineUtilityExtension::ListenClick(clearBtn, this, &ATMPaymentPopUp::OnClickClearBtn);
    EngineUtilityExtension::ListenClick(confirmBtn, this, &ATMPaymentPopUp::OnClickConfirmBtn);
    EngineUtilityExtension::ListenClick(autoPaidBtn, this, &ATMPaymentPopUp::OnClickAutoPaidBtn);
}

void ATMPaymentPopUp::OnEnable() {
    PaymentScreens::OnScreenEnabled(paymentPopUpVisual.Get(), payWithEnergyCostGO.Get(), payWithAdsGO.Get());
}

void ATMPaymentPopUp::ShowEntry(const std::string& shown) const {
    if (amountText) {
        amountText->SetText(shown);
    }
}

void ATMPaymentPopUp::TellEntry() const {
    float value = 0.f;
    if (TryRead(tempValue, value)) {
        PaymentPCUtility::OnChangePaymentAmount(value, tempValue);
    }
}

void ATMPaymentPopUp::ToggleDocking(bool show) const {
    if (paymentPopUpVisual) {
        paymentPopUpVisual->ToggleDockingRightBtns(show);
    }
}

void ATMPaymentPopUp::OnClickNumAction(int digit) {
    if (onComplete || digit < 0 || digit > 9) {
        return;
    }
    if ((tempValue.empty() || tempValue == "0") && digit == 0) {
        return;
    }
    // The starting zero gives way to the first digit: "0" then 5 reads "5", not "05". The emptied
    // entry also marks this as the first key, which slides the correction keys out below.
    if (tempValue == "0") {
        tempValue.clear();
    }
    // Counts the characters after the point: "1.234" has 5 - 1 - 1 = 3, so a fourth decimal is
    // refused, while "1." has none yet.
    if (const std::size_t point = tempValue.find('.');
        point != std::string::npos && tempValue.size() - point - 1 >= kMaxDecimals) {
        UXUtility::PlaySfx(PaymentScreens::kWrongSound);
        return;
    }
    if (tempValue.empty()) {
        ToggleDocking(true);
    }
    UXUtility::PlaySfx(kBeepSound);
    tempValue += static_cast<char>('0' + digit);
    ShowEntry(tempValue);
    TellEntry();
}

void ATMPaymentPopUp::OnClickDotBtn() {
    UXUtility::PlaySfx(kBeepSound);
    if (onComplete || tempValue.find('.') != std::string::npos) {
        return;
    }
    // An emptied entry becomes "0" first, so a point gives "0." and the next test brings the
    // correction keys out; after "12" they are out already.
    if (tempValue.empty()) {
        tempValue = "0";
    }
    if (tempValue == "0") {
        ToggleDocking(true);
    }
    tempValue += '.';
    ShowEntry(tempValue);
    TellEntry();
}

void ATMPaymentPopUp::OnClickDeleteOneBtn() {
    UXUtility::PlaySfx(kBeepSound);
    if (onComplete || tempValue.empty()) {
        return;
    }
    tempValue.pop_back();
    // The screen falls back to "0" while tempValue stays empty. Both forms count as nothing typed,
    // so either one tucks the correction keys away.
    ShowEntry(tempValue.empty() ? "0" : tempValue);
    if (tempValue.empty() || tempValue == "0") {
        ToggleDocking(false);
    }
    TellEntry();
}

void ATMPaymentPopUp::OnClickClearBtn() {
    UXUtility::PlaySfx(kBeepSound);
    if (onComplete) {
        return;
    }
    tempValue = "0";
    ShowEntry(tempValue);
    ToggleDocking(false);
    TellEntry();
}

void ATMPaymentPopUp::OnClickConfirmBtn() {
    if (onComplete) {
        return;
    }
    float typed = 0.f;
    // Both refusals below keep the entry and leave onComplete false, so the player can correct the
    // amount and confirm again.
    if (!TryRead(tempValue, typed)) {
        UXUtility::PlaySfx(PaymentScreens::kWrongSound);
        ToastUtility::ShowWarningToast(kNotANumber);
        return;
    }
    if (!SameAmount(typed, changeAmount)) {
        ToastUtility::ShowWarningToast(kWrongAmount);
        PaymentScreens::WrongAmount();
        return;
    }
    Credit(confirmBtn.Get());
}

void ATMPaymentPopUp::OnClickAutoPaidBtn() {
    UXUtility::PlaySfx(PaymentScreens::kClickSound);
    if (onComplete) {
        return;
    }
    engine::Ref<ATMPaymentPopUp> self(this);
    PaymentScreens::AutoPay(*this, [self] {
        // Tested again because an ad may end after the player has confirmed by keypad; the bill
        // would otherwise be credited twice.
        if (self && !self->onComplete) {
            self->Credit(self->autoPaidBtn.Get());
        }
    });
}

void ATMPaymentPopUp::Credit(engine::Button* from) {
    // Raised before the payout, so a key handled during it finds the payment done. The payout uses
    // the bill, not the typed number, which may differ within the tolerance.
    onComplete = true;
    PaymentScreens::Credit(changeAmount, onCredited,
                           from ? from->GetTransform().Position() : GetTransform().Position());
}

engine::Task<void> ATMPaymentPopUp::Paid() {
    ShowEntry(tempValue);
    // onComplete goes by reference, so the waiting task sees it change later.
    return PaymentScreens::FinishWhenDone(*this, onComplete);
}
