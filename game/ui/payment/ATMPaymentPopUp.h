#pragma once

// The card keypad: the player types the bill with digit, point, delete and clear keys and confirms
// it; or pays automatically for energy or a watched ad. The entry reads as a number in the
// invariant culture only. One payment credits its bill once: keys after it is done do nothing.

#include <array>
#include <string>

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

class ATMPaymentPopUp : public engine::Component, public Vantor::UIManager::Runtime::IPopup {
public:
    static constexpr const char* kBeepSound = "btn_press_beep";
    static constexpr const char* kNotANumber = "No a valid number.";
    static constexpr const char* kWrongAmount = "Enter correct amount.";
    // Digits the entry may hold after its point.
    static constexpr std::size_t kMaxDecimals = 3;

    engine::Ref<PaymentPopUpVisual> paymentPopUpVisual;
    // Indexed by digit.
    std::array<engine::Ref<engine::Button>, 10> numberBtns;
    engine::Ref<engine::Button> dotBtn;
    engine::Ref<engine::Button> deleteOneBtn;
    engine::Ref<engine::Button> clearBtn;
    engine::Ref<engine::Button> confirmBtn;
    engine::Ref<engine::Button> autoPaidBtn;
    engine::Ref<engine::Text> payWithEnergyCostText;
    engine::Ref<engine::GameObject> payWithEnergyCostGO;
    engine::Ref<engine::GameObject> payWithAdsGO;
    engine::Ref<engine::Text> amountText;
    // The typed entry.
    std::string tempValue;
    // The bill the player must type, credited to Cash on success.
    float changeAmount = 0.f;
    bool onComplete = false;
    // Called once with the credit of this payment's bill.
    PaymentScreens::OnCredited onCredited;

    void InitValueForPaid(float amount);
    // Ends once the payment is done, the register is idle, this screen has slid out and the counter
    // overlay is back.
    engine::Task<void> Paid();

    void OnClickNumAction(int digit);
    void OnClickDotBtn();
    void OnClickDeleteOneBtn();
    void OnClickClearBtn();
    void OnClickConfirmBtn();
    void OnClickAutoPaidBtn();

    // The entry as a number: white space, sign, point and exponent allowed, invariant culture.
    static bool TryRead(const std::string& entry, float& value);
    // Equal within a millionth of the larger, or 8 times the smallest float near zero.
    static bool SameAmount(float a, float b);

    void Awake() override;
    void OnEnable() override;

private:
    void ShowEntry(const std::string& shown) const;
    void TellEntry() const;
    void ToggleDocking(bool show) const;
    void Credit(engine::Button* from);
};
