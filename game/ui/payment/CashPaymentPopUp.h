#pragma once

// The cash screen: the player hands a customer its change by tapping bill and coin buttons (each
// throws a prop onto the counter), corrects with undo or clear-all, and confirms with OK once the
// change given matches the change due; or pays automatically for energy or a watched ad. One
// payment credits its bill once: taps after it is done do nothing.

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/framework/uimanager/IPopup.h"
#include "game/ui/payment/PaymentScreens.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class PaymentPopUpVisual;

// One denomination's button.
struct CashBtn {
    // In cents.
    int Value = 0;
    engine::Ref<engine::Button> Btn;
    // May be absent.
    engine::Ref<engine::Text> AmountText;
};

class CashPaymentPopUp : public engine::Component, public Vantor::UIManager::Runtime::IPopup {
public:
    static constexpr const char* kCoinSound = "coin_throw";
    static constexpr const char* kBillSound = "cash_throw";
    // Amounts closer than this in dollars are the same.
    static constexpr float kTolerance = 0.0005f;

    std::vector<CashBtn> cashBtns;
    engine::Ref<engine::Button> oKBtn;
    engine::Ref<engine::Button> payWithEnergyBtn;
    engine::Ref<engine::Text> payWithEnergyCostText;
    engine::Ref<engine::GameObject> payWithEnergyCostGO;
    engine::Ref<engine::GameObject> payWithAdsGO;
    engine::Ref<engine::Button> undoBtn;
    engine::Ref<engine::Button> clearAllBtn;
    engine::Ref<PaymentPopUpVisual> paymentPopUpVisual;
    // The change given so far, in cents.
    int tempValue = 0;
    // The bill in dollars, credited to Cash on success.
    float moneyGainAmount = 0.f;
    // The change due in dollars.
    float changeAmount = 0.f;
    bool onComplete = false;
    // The index of each tapped button, in tap order.
    std::vector<int> thrownOutCash;
    bool raiseTutCheckOutLog = false;
    // Called once with the credit of this payment's bill.
    PaymentScreens::OnCredited onCredited;

    engine::Button* OkBtn() const { return oKBtn.Get(); }

    void InitValueForPaid(float givenCash, float amount);
    // Ends once the payment is done, the register is idle, this screen has slid out and the counter
    // overlay is back.
    engine::Task<void> Paid();
    void TutRaiseCheckOutLog() { raiseTutCheckOutLog = true; }
    // The button of the one denomination that equals the change due; none, with zeroing set, when no
    // change is due.
    engine::Button* GetTargetCashBtn(bool& zeroing) const;

    void OnClickCash(int index);
    void OnClickUndo();
    void OnClickClearAll();
    void OnClickOKBtn();
    void OnClickAutoPaidBtn();

    // "$5" for 500 cents, "25c" for 25.
    static std::string Label(int cents);

    void Awake() override;
    void OnEnable() override;

private:
    void TellChangeGiven() const;
    void ToggleDocking(bool show) const;
    void AutoPaid();
    void Credit(engine::Button* from);
};
