/*
 * Turns amounts into label text for the total, cash and card screens. OnShow resets a screen and,
 * for cash and card, stores the amount due; each later OnChangePaymentAmount redraws the entry and
 * colours it by comparing with that amount. Put and Paint skip an unset label, so a screen still
 * works with some labels missing.
 */
#include "game/ui/register/PCScreens.h"

#include <cmath>

#include "engine/text/NumberFormat.h"
#include "game/data/GameConst.h"

namespace {

constexpr const char* kSign = "$";

std::string TwoDecimals(float amount) {
    return engine::NumberFormat::Composite(engine::Culture::Display(), "{0}{1:0.00}", kSign, amount);
}

void Put(const engine::Ref<WorldLabel>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

void Paint(const engine::Ref<WorldLabel>& label, const glm::u8vec4& colour) {
    if (label) {
        label->SetColour(colour);
    }
}

}  // namespace

void TotalScreenOnPC::OnShow(float, const std::vector<float>&) {
    totalAmount = 0.f;
    Show();
}

void TotalScreenOnPC::OnChangePaymentAmount(float newAmount, const std::string&) {
    // Amounts add up here: 2.5 and then 1.25 leave 3.75. The cash and card screens take newAmount
    // as the whole figure instead.
    totalAmount += newAmount;
    Show();
}

void TotalScreenOnPC::Show() {
    Put(totalText,
        engine::NumberFormat::Composite(engine::Culture::Display(), "{0}{1:N2}", kSign, totalAmount));
}

void CashPaymentScreenOnPC::OnShow(float requireAmount, const std::vector<float>& otherInfos) {
    requiredAmount = requireAmount;
    Put(changeRequiredAmountText, kSign + GameConst::FormatMoney(requireAmount));
    Put(currentCashText, std::string(kSign) + "0");
    Paint(currentCashText, normalColor);
    // The list is read by position, and a shorter one leaves the labels it does not reach with
    // their earlier text.
    if (!otherInfos.empty()) {
        Put(givenAmountText, TwoDecimals(otherInfos[0]));
    }
    if (otherInfos.size() >= 2) {
        Put(totalPriceText, TwoDecimals(otherInfos[1]));
    }
}

void CashPaymentScreenOnPC::OnChangePaymentAmount(float newAmount, const std::string&) {
    Put(currentCashText, kSign + GameConst::FormatMoney(newAmount));
    // Float sums seldom land on the exact value, hence the tolerance: with 3.70 due, 3.7001 gets
    // correctColor and 3.71 stays normalColor.
    Paint(currentCashText,
          std::fabs(requiredAmount - newAmount) < kPCMatchTolerance ? correctColor : normalColor);
}

void ATMPaymenScreenOnPC::OnShow(float requireAmount, const std::vector<float>&) {
    requiredAmount = requireAmount;
    Put(requiredAmountText, TwoDecimals(requireAmount));
    Put(amountText, std::string(kSign) + "0");
    Paint(amountText, normalColor);
}

void ATMPaymenScreenOnPC::OnChangePaymentAmount(float newAmount, const std::string& displayAmount) {
    Put(amountText, kSign + displayAmount);
    Paint(amountText, std::fabs(requiredAmount - newAmount) < kPCMatchTolerance ? correctColor : normalColor);
}
