/*
 * Checks that a bill paid in cash or by card is credited as soon as the screen confirms it, and
 * how the sum a customer hands over is chosen. The fixture stores one customer and a balance of
 * 50; a test starts Check(), waits for the payment screen to reach the top, presses its buttons
 * and then reads the saved records. The last two tests call CustomerPrePayment directly, with sums
 * and a rate table whose results are known in advance.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/data/SaveDataService.h"
#include "game/data/currency/Cash.h"
#include "game/data/tables/PaymentRate.h"
#include "game/framework/services/Service.h"
#include "game/ui/payment/ATMPaymentPopUp.h"
#include "game/ui/payment/CashPaymentPopUp.h"
#include "game/ui/popups/Popups.h"
#include "game/world/checkout/CashPayment.h"
#include "game/world/checkout/CustomerPrePayment.h"
#include "game/world/checkout/DebitCard.h"
#include "tests/game/ui/payment/PaymentWorld.h"

namespace {

SaveDataService& Saves() {
    return *Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
}

// A paying customer with a save record, its payment run on the real screens.
class PaymentMethodTest : public testing_support::PaymentWorld {
protected:
    static constexpr int kCustomer = 7;

    PaymentMethodTest() {
        // The record has to exist before a payment runs, or Stored() would be false from the start
        // and its removal would prove nothing.
        Saves().CustomerSaveData->SaveCustomerData(kCustomer, 1, {3, 4}, {}, {}, 2, 0, 0.f);
        Cash::SetValue(50.f);
    }
    static bool Stored() {
        for (const CustomerModel& customer : Saves().CustomerSaveData->Customers) {
            if (customer.JsonID() == kCustomer) {
                return true;
            }
        }
        return false;
    }
    static const DayRevenueData& Today() { return Saves().StatisticalSaveData->TodayRevenueData(); }
};

TEST_F(PaymentMethodTest, TheCreditOfACashBillRecordsTheSaleAndDropsTheCustomersRecordAtOnce) {
    CashPayment payment(20.f, 12.5f, 4.f);
    payment.customerJsonID = kCustomer;
    const int exp = Saves().PlayerSaveData->GetCurrentExp();
    engine::Task<void> check = payment.Check();
    CashPaymentPopUp* screen = Popups::cashpaymentpopup.Popup();
    ASSERT_TRUE(RunUntil([&] { return Top() == screen; }));
    Step(30);
    EXPECT_TRUE(Stored()) << "nothing is credited yet";
    EXPECT_EQ(Today().serveCustomer, 0);

    // The customer gave 20 for a bill of 12.5, so the change is 7.5, laid out as 5 + 2 + 0.5
    // before OK is pressed.
    screen->OnClickCash(7);  // $5
    screen->OnClickCash(6);  // $2
    screen->OnClickCash(4);  // 50c
    screen->OnClickOKBtn();
    // A quit while the screen slides out must not bring the customer back to pay again.
    EXPECT_FALSE(Stored());
    // No frame has run since the press, so the credit happened inside OnClickOKBtn while the task
    // was still waiting.
    EXPECT_FALSE(check.IsCompleted());
    ASSERT_TRUE(RunUntil([&] { return check.IsCompleted(); }));
    // The balance grows by the bill and not by the sum handed over: 50 + 12.5 = 62.5.
    EXPECT_FLOAT_EQ(static_cast<float>(Cash::Value()), 62.5f);
    EXPECT_EQ(Today().serveCustomer, 1);
    EXPECT_FLOAT_EQ(Today().income, 12.5f);
    EXPECT_FLOAT_EQ(Today().profit, 4.f);
    EXPECT_EQ(Saves().PlayerSaveData->GetCurrentExp(), exp + 1);
}

TEST_F(PaymentMethodTest, TheCreditOfACardBillRecordsTheSaleAndDropsTheCustomersRecordAtOnce) {
    Energy::SetValue(2);
    DebitCard payment(8.f, 3.f);
    payment.customerJsonID = kCustomer;
    EXPECT_EQ(payment.TheChange(), 0.f);
    engine::Task<void> check = payment.Check();
    ATMPaymentPopUp* screen = Popups::atmpaymentpopup.Popup();
    ASSERT_TRUE(RunUntil([&] { return Top() == screen; }));
    screen->OnClickAutoPaidBtn();
    EXPECT_FALSE(Stored());
    ASSERT_TRUE(RunUntil([&] { return check.IsCompleted(); }));
    EXPECT_FLOAT_EQ(static_cast<float>(Cash::Value()), 58.f);
    EXPECT_EQ(Today().serveCustomer, 1);
    EXPECT_FLOAT_EQ(Today().profit, 3.f);
}

TEST(CustomerPrePaymentTest, CashHandedOverIsTheBillPlusAnExtraRoundedUpToFiveOrTheBillPlusAnExtra) {
    struct Case {
        float bill;
        int extra;
        float given;
    };
    // Exact sums: the rounding up of the quotient is kept as it is.
    for (const Case& c : {Case{12.5f, 0, 15.f}, Case{12.5f, 10, 25.f}, Case{12.5f, 20, 35.f},
                          Case{12.5f, 50, 65.f}, Case{15.f, 0, 15.f}, Case{0.25f, 0, 5.f}}) {
        // With no extra, 12.5 / 5 = 2.5 goes up to 3, giving 15, while 15 / 5 is already whole and
        // stays 15. An extra of 10 on the 12.5 bill gives 25.
        EXPECT_FLOAT_EQ(CustomerPrePayment::PreparePayment(c.bill, c.extra), c.given)
            << c.bill << " + " << c.extra;
    }
    std::vector<float> easy;
    for (int extra : CustomerPrePayment::ezValue) {
        easy.push_back(12.5f + static_cast<float>(extra));
    }
    // The draw is random, so the test checks that a result is one of the possible sums, not that
    // each of them turns up.
    for (int draw = 0; draw < 50; ++draw) {
        const float given = CustomerPrePayment::EasyPayment(12.5f);
        EXPECT_NE(std::find(easy.begin(), easy.end(), given), easy.end()) << given;
    }
}

TEST_F(PaymentMethodTest, ThePaymentRateOfTheClampedLevelChoosesCashOrCard) {
    auto rates = std::make_shared<PaymentRate>();
    // Rates of 100 and 0 take the chance out of the draw: rows 0, 1 and 3 yield cash, row 2 a
    // card.
    rates->Collection = {{0, 100, true}, {1, 100, false}, {2, 0, false}, {3, 100, true}};
    Vantor::Dravo::Runtime::Service::Get<DataService>()->Storage =
        std::make_shared<DataStorage>(std::vector<std::shared_ptr<ISheetData<>>>{rates});
    struct Case {
        int level;
        bool cash;
    };
    // Levels outside the table go to its nearest end: 9 uses row 3 and -3 uses row 0.
    for (const Case& c : {Case{0, true}, Case{1, true}, Case{2, false}, Case{9, true}, Case{-3, true}}) {
        const auto payment = CustomerPrePayment::ChoosePayment(12.5f, 2.f, c.level);
        auto* cash = dynamic_cast<CashPayment*>(payment.get());
        EXPECT_EQ(cash != nullptr, c.cash) << c.level;
        EXPECT_FLOAT_EQ(payment->Amount(), 12.5f);
        EXPECT_FLOAT_EQ(payment->Profit(), 2.f);
        if (cash) {
            EXPECT_GE(cash->TheChange(), 0.f);
        }
    }
    // Level 1's row rounds up to a multiple of 5.
    const auto rounded = CustomerPrePayment::ChoosePayment(12.5f, 2.f, 1);
    // The reference cast throws std::bad_cast should the payment not be cash. The sum is compared
    // with its own rounding, so an unrounded 12.5 would fail against 15.
    const float given = dynamic_cast<CashPayment&>(*rounded).GivenCash();
    EXPECT_FLOAT_EQ(given, 5.f * std::ceil(given / 5.f));
}

}  // namespace
