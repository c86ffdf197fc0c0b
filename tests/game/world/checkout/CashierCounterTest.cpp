#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/data/currency/Cash.h"
#include "game/ui/register/PCScreens.h"
#include "game/ui/register/PaymentPC.h"
#include "game/world/checkout/CounterTestWorld.h"
#include "game/world/player/CustomCharacterCamera.h"

namespace {

constexpr int kSoap = 21;
constexpr int kMilk = 23;

class CashierCounterTest : public CounterTestWorld {
protected:
    static float Price(int id) { return Row(id).MarketPrice; }
    static float Profit(int id) { return Row(id).MarketPrice - Row(id).UnitBoughtPrice; }
    static const std::string& RegisterTotal() {
        auto* pc = engine::GameObject::Find("Register")->GetComponent<PaymentPC>();
        auto* total = dynamic_cast<TotalScreenOnPC*>(pc->screens[3].Get());
        return total->totalText->Text();
    }
    static float TodayIncome() { return Saves().StatisticalSaveData->todayRevenueData.income; }
    static float TodayProfit() { return Saves().StatisticalSaveData->todayRevenueData.profit; }
};

TEST_F(CashierCounterTest, TappedGoodsAreScannedIntoTheBagWithRunningTotalsOnTheRegister) {
    Saves().ItemPriceData->SetItemPrice(kMilk, 9.f);
    LayDown({kSoap, kMilk});
    engine::Task<void> checkout = Checkout();
    Step(5);
    EXPECT_EQ(counter->Process(), CheckoutCounterProcess::IsChecking);
    EXPECT_FALSE(checkout.IsCompleted()) << "nobody works the counter yet";

    Mount();
    ASSERT_TRUE(CustomCharacterCamera::Instance()->IsFixedCam());
    IGoods* soap = shopper->goods[0];
    IGoods* milk = shopper->goods[1];
    // A tap on the counter's front misses every item and is used up.
    InGamePointerControl::Instance()->Tap({5.f, 5.f});
    Step(3);
    int amount = 0;
    counter->GoodOnCounter(amount);
    EXPECT_EQ(amount, 2);

    TapOn(*soap);
    EXPECT_FLOAT_EQ(counter->LastIncome(), Price(kSoap));
    EXPECT_EQ(soap->GetTransform().GetGameObject().GetComponent<engine::BoxCollider>(), nullptr);
    TapOn(*milk);
    RunUntil([&] { return checkout.IsCompleted(); });
    ASSERT_TRUE(checkout.IsCompletedSuccessfully());
    EXPECT_EQ(counter->Process(), CheckoutCounterProcess::WaitForNext);
    EXPECT_FLOAT_EQ(counter->LastIncome(), Price(kSoap) + 9.f);
    EXPECT_FLOAT_EQ(counter->LastProfit(), Profit(kSoap) + 9.f - Row(kMilk).UnitBoughtPrice);
    char expected[32];
    std::snprintf(expected, sizeof expected, "$%.2f", Price(kSoap) + 9.f);
    EXPECT_EQ(RegisterTotal(), expected);
}

TEST_F(CashierCounterTest, TheCounterCountsAsTakenFromTheMomentTheMountStarts) {
    auto* player = engine::GameObject::FindObjectOfType<MainPlayer>();
    auto* mount = counter->GetComponent<CounterCamFixedObject>();
    mount->TransitCam(*player).Forget();
    Step(2);
    EXPECT_EQ(counter->State(), CheckoutCounterState::Pending);
    mount->TransitCam(*player).Forget();  // refused: the counter is taken

    RunUntil([this] { return counter->State() == CheckoutCounterState::ActiveByPlayer; });
    Step(40);
    auto* overlay = Popups::cashiermountingpopup.Popup();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->GetGameObject().ActiveSelf());
    EXPECT_EQ(overlay->TargetCounter(), static_cast<ICheckoutCounter*>(counter));
    EXPECT_TRUE(InGamePointerControl::Instance()->IsActive());
    EXPECT_TRUE(zone->AnyCounterActiveByPlayer());

    Leave();
    Leave();  // once per opening
    Step(5);
    EXPECT_EQ(counter->State(), CheckoutCounterState::UnActive);
    EXPECT_FALSE(InGamePointerControl::Instance()->IsActive());
    EXPECT_FALSE(CustomCharacterCamera::Instance()->IsFixedCam());
    EXPECT_FALSE(overlay->GetGameObject().ActiveSelf());
    EXPECT_EQ(overlay->TargetCounter(), nullptr);
}

TEST_F(CashierCounterTest, APlayerWhoComesBackFinishesTheCheckoutAndTheTotalsCoverEveryItem) {
    LayDown({kSoap, kMilk, kSoap, kMilk});
    engine::Task<void> checkout = Checkout();
    Mount();
    TapOn(*shopper->goods[0]);
    TapOn(*shopper->goods[1]);
    Leave();
    Step(10);
    EXPECT_FALSE(checkout.IsCompleted());

    Mount();
    TapOn(*shopper->goods[2]);
    TapOn(*shopper->goods[3]);
    RunUntil([&] { return checkout.IsCompleted(); });
    EXPECT_FLOAT_EQ(counter->LastIncome(), 2.f * (Price(kSoap) + Price(kMilk)));
    EXPECT_FLOAT_EQ(counter->LastProfit(), 2.f * (Profit(kSoap) + Profit(kMilk)));
}

TEST_F(CashierCounterTest, ACashierTakingOverCreditsWhatThePlayerScannedAndNoEarlierCustomer) {
    // An earlier customer scanned by the player, paid at the payment step; its totals stay behind.
    LayDown({kMilk});
    engine::Task<void> earlier = Checkout();
    Mount();
    TapOn(*shopper->goods[0]);
    RunUntil([&] { return earlier.IsCompleted(); });
    shopper->goods.clear();

    LayDown({kSoap, kMilk, kSoap, kMilk});
    engine::Task<void> checkout = Checkout();
    Step(3);
    TapOn(*shopper->goods[0]);
    TapOn(*shopper->goods[1]);
    Leave();
    Step(5);
    const float cashBefore = Cash::Value();
    const float incomeBefore = TodayIncome();
    const float profitBefore = TodayProfit();
    counter->SetState(CheckoutCounterState::ActiveByStaff);
    RunUntil([&] { return checkout.IsCompleted(); }, 600);

    ASSERT_TRUE(checkout.IsCompletedSuccessfully());
    const float all = 2.f * (Price(kSoap) + Price(kMilk));
    EXPECT_NEAR(Cash::Value() - cashBefore, all, 1e-3f);
    EXPECT_NEAR(TodayIncome() - incomeBefore, all, 1e-3f);
    EXPECT_NEAR(TodayProfit() - profitBefore, 2.f * (Profit(kSoap) + Profit(kMilk)), 1e-3f);
    EXPECT_FLOAT_EQ(counter->LastIncome(), 0.f);
    EXPECT_FLOAT_EQ(counter->LastProfit(), 0.f);
}

TEST_F(CashierCounterTest, AnOperatorLeavingBeforeTheScanBeginsSendsTheCheckoutBackToWaiting) {
    LayDown({kSoap, kMilk});
    counter->SetState(CheckoutCounterState::ActiveByStaff);
    engine::Task<void> checkout = Checkout();
    // The checkout has shown the total screen and waits one frame; the cashier is gone meanwhile.
    counter->SetState(CheckoutCounterState::UnActive);
    Step(30);
    EXPECT_FALSE(checkout.IsCompleted());
    EXPECT_EQ(counter->Process(), CheckoutCounterProcess::IsChecking);
    int amount = 0;
    EXPECT_TRUE(counter->GoodOnCounter(amount));

    counter->SetState(CheckoutCounterState::ActiveByStaff);
    RunUntil([&] { return checkout.IsCompleted(); }, 600);
    EXPECT_TRUE(checkout.IsCompletedSuccessfully());
    EXPECT_FALSE(counter->GoodOnCounter(amount));
    EXPECT_EQ(counter->Process(), CheckoutCounterProcess::WaitForNext);
}

TEST(CashierCounterPauseTest, ThePausePerPackedItemIsNeverNegativeAndNeedsGoods) {
    struct Case {
        float checkoutTime;
        int goods;
        float pause;
    };
    for (const Case& c : {Case{3.f, 4, 0.45f}, Case{0.5f, 4, 0.f}, Case{3.f, 0, 0.f}, Case{1.2f, 4, 0.f}}) {
        EXPECT_NEAR(CashierCounter::StaffPause(c.checkoutTime, 0.3f, c.goods), c.pause, 1e-5f)
            << c.checkoutTime << " s, " << c.goods << " goods";
    }
}

}  // namespace
