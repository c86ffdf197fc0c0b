#pragma once

// The four screens of the register display: idle, the running total of a checkout, the change of a
// cash payment and the amount typed for a card.

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "game/ui/register/ABasePCPaymentScreen.h"
#include "game/ui/register/WorldLabel.h"

class IdleScreenOnPC : public ABasePCPaymentScreen {
public:
    void OnShow(float, const std::vector<float>&) override {}
    void OnChangePaymentAmount(float, const std::string&) override {}
};

class TotalScreenOnPC : public ABasePCPaymentScreen {
public:
    engine::Ref<WorldLabel> totalText;
    float totalAmount = 0.f;

    // The total starts at 0 whatever the amount.
    void OnShow(float requireAmount, const std::vector<float>& otherInfos) override;
    // Adds the amount; the text is not shown.
    void OnChangePaymentAmount(float newAmount, const std::string& displayAmount) override;

private:
    void Show();
};

// Amounts within this of what is due count as matching.
inline constexpr float kPCMatchTolerance = 0.0005f;

class CashPaymentScreenOnPC : public ABasePCPaymentScreen {
public:
    engine::Ref<WorldLabel> givenAmountText;
    engine::Ref<WorldLabel> totalPriceText;
    engine::Ref<WorldLabel> changeRequiredAmountText;
    engine::Ref<WorldLabel> currentCashText;
    glm::u8vec4 normalColor{31, 42, 68, 255};
    glm::u8vec4 correctColor{43, 162, 76, 255};
    float requiredAmount = 0.f;

    // The change due, and when given the cash handed over and the bill.
    void OnShow(float requireAmount, const std::vector<float>& otherInfos) override;
    // The change laid out so far.
    void OnChangePaymentAmount(float newAmount, const std::string& displayAmount) override;
};

class ATMPaymenScreenOnPC : public ABasePCPaymentScreen {
public:
    engine::Ref<WorldLabel> requiredAmountText;
    engine::Ref<WorldLabel> amountText;
    glm::u8vec4 normalColor{31, 42, 68, 255};
    glm::u8vec4 correctColor{43, 162, 76, 255};
    float requiredAmount = 0.f;

    void OnShow(float requireAmount, const std::vector<float>& otherInfos) override;
    // Shows the entry exactly as typed.
    void OnChangePaymentAmount(float newAmount, const std::string& displayAmount) override;
};
