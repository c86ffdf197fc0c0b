#include <gtest/gtest.h>

#include "game/ui/register/PCScreens.h"
#include "game/ui/register/PaymentPC.h"
#include "game/world/checkout/CounterTestWorld.h"
#include "game/world/checkout/PaymentPCUtility.h"

namespace {

// The store's own register, driven through the register messages as the checkout and payments do.
class PaymentPCTest : public CounterTestWorld {
protected:
    PaymentPCTest() {
        pc = engine::GameObject::Find("Register")->GetComponent<PaymentPC>();
        total = Screen<TotalScreenOnPC>(PaymentPCScreenType::TotalScreen);
        change = Screen<CashPaymentScreenOnPC>(PaymentPCScreenType::ChangeScreen);
        card = Screen<ATMPaymenScreenOnPC>(PaymentPCScreenType::ATMScreen);
    }
    template <class T>
    T* Screen(PaymentPCScreenType type) const {
        return dynamic_cast<T*>(pc->screens[static_cast<std::size_t>(type)].Get());
    }
    bool Shown(const ABasePCPaymentScreen* screen) const { return screen->GetGameObject().ActiveSelf(); }

    PaymentPC* pc = nullptr;
    TotalScreenOnPC* total = nullptr;
    CashPaymentScreenOnPC* change = nullptr;
    ATMPaymenScreenOnPC* card = nullptr;
};

TEST_F(PaymentPCTest, TheTotalScreenAddsScannedPricesAndANewCustomerStartsAtZero) {
    PaymentPCUtility::SelectPaymentMethod(PaymentPCScreenType::TotalScreen);
    PaymentPCUtility::OnShow(0.f, {});
    for (int i = 0; i < 3; ++i) {
        PaymentPCUtility::OnChangePaymentAmount(2.5f, "2.5");
    }
    EXPECT_TRUE(Shown(total));
    EXPECT_FALSE(Shown(change));
    EXPECT_EQ(total->totalText->Text(), "$7.50");

    // Selecting the screen already shown keeps its content.
    PaymentPCUtility::SelectPaymentMethod(PaymentPCScreenType::TotalScreen);
    EXPECT_EQ(total->totalText->Text(), "$7.50");
    PaymentPCUtility::OnShow(0.f, {});
    EXPECT_EQ(total->totalText->Text(), "$0.00");
}

TEST_F(PaymentPCTest, TheChangeGivenTurnsCorrectOnlyWithinHalfAThousandthOfTheChangeDue) {
    PaymentPCUtility::SelectPaymentMethod(PaymentPCScreenType::ChangeScreen);
    PaymentPCUtility::OnShow(2.5f, {15.f, 12.5f});
    EXPECT_EQ(change->givenAmountText->Text(), "$15.00");
    EXPECT_EQ(change->totalPriceText->Text(), "$12.50");
    EXPECT_EQ(change->changeRequiredAmountText->Text(), "$2.50");
    EXPECT_EQ(change->currentCashText->Text(), "$0");

    PaymentPCUtility::OnChangePaymentAmount(2.49f, "2.49");
    EXPECT_EQ(change->currentCashText->Colour(), change->normalColor);
    PaymentPCUtility::OnChangePaymentAmount(2.5004f, "2.5004");
    EXPECT_EQ(change->currentCashText->Colour(), change->correctColor);

    // Without cash and bill the earlier ones stay.
    PaymentPCUtility::OnShow(1.f, {});
    EXPECT_EQ(change->givenAmountText->Text(), "$15.00");
    EXPECT_EQ(change->currentCashText->Colour(), change->normalColor);
}

TEST_F(PaymentPCTest, TheCardScreenShowsTheEntryAsTypedAndIdleGivesWayToAnyScreen) {
    PaymentPCUtility::SelectPaymentMethod(PaymentPCScreenType::ATMScreen);
    PaymentPCUtility::OnShow(12.5f, {});
    EXPECT_EQ(card->requiredAmountText->Text(), "$12.50");
    PaymentPCUtility::OnChangePaymentAmount(12.f, "12.");
    EXPECT_EQ(card->amountText->Text(), "$12.");
    EXPECT_EQ(card->amountText->Colour(), card->normalColor);
    PaymentPCUtility::OnChangePaymentAmount(12.5f, "12.5");
    EXPECT_EQ(card->amountText->Colour(), card->correctColor);

    PaymentPCUtility::OnPCIdle();
    EXPECT_EQ(pc->indexScreen, static_cast<int>(PaymentPCScreenType::IdleScreen));
    EXPECT_FALSE(Shown(card));
    PaymentPCUtility::SelectPaymentMethod(PaymentPCScreenType::ATMScreen);
    EXPECT_TRUE(Shown(card));
    EXPECT_EQ(card->amountText->Text(), "$12.5") << "a hidden screen keeps its texts";
}

}  // namespace
