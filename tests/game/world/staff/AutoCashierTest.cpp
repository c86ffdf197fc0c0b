#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/DateTime.h"
#include "engine/ui/Button.h"
#include "game/data/currency/Cash.h"
#include "game/data/currency/Energy.h"
#include "game/data/models/AutoCashierModel.h"
#include "game/ui/hiring/HiringPriceSetter.h"
#include "game/ui/hiring/HiringStaffPopup.h"
#include "game/ui/popups/Popups.h"
#include "game/world/checkout/CounterShopper.h"
#include "game/world/clock/GameClock.h"
#include "game/world/staff/CashierVisual.h"
#include "game/world/staff/StaffTestWorld.h"

namespace {

class AutoCashierTest : public testing_support::StaffTestWorld {
protected:
    // Hires candidate 0 at the full salary, which costs no energy.
    AutoCashier& Hire() {
        Cash::SetValue(1000.f);
        AutoCashier& cashier = Candidate(0);
        cashier.OnUserInteract();
        Step(30);
        HiringStaffPopup* screen = Popups::hirestaffpopup.Popup();
        EXPECT_EQ(screen->priceSetter->currentSalary, screen->priceSetter->maxSalary);
        screen->hireBtn->onClick.Invoke();
        Step(30);
        return cashier;
    }
    bool AtCounter(const AutoCashier& cashier) {
        return Counter().State() == CheckoutCounterState::ActiveByStaff &&
               Distance(cashier.GetTransform(), Counter().StaffPosition().Position()) < 0.15f;
    }
    static const AutoCashierModel& Record() {
        return dynamic_cast<const AutoCashierModel&>(*Staff().Staff.front());
    }
    // A customer's items laid on the counter, then its checkout.
    engine::Task<void> Serve(std::vector<int> items) {
        auto* customer = engine::GameObject::Create("Customer")->AddComponent<CounterShopper>();
        customer->Carry(items);
        engine::Task<void> layDown = customer->LayDown(Counter());
        co_await layDown;
        co_await Counter().CheckoutForCustomer(*customer, {});
    }
    static void Ticks(int count) {
        for (int i = 0; i < count; ++i) {
            GameClock::Instance()->UpdateTime();
        }
    }
};

TEST_F(AutoCashierTest, AHiredCashierWalksInWorksTheCounterForItsContractThenLeavesForNewCandidates) {
    Boot();
    const std::vector<AutoCashier*> candidates = Cashiers();
    ASSERT_EQ(candidates.size(), 3u);
    AutoCashier& cashier = Hire();
    ASSERT_EQ(cashier.state, AutoCashierState::Free);
    EXPECT_FLOAT_EQ(Cash::Value(), 1000.f - static_cast<float>(cashier.StatData.HiringCost) * 1.4f);
    EXPECT_EQ(Record().ExpireTime, -1) << "the contract starts at the counter";

    // Along the work path to the entrance, then through the door to the staff position.
    ASSERT_TRUE(RunUntil([&] { return cashier.state == AutoCashierState::Working; }, 60 * 20));
    EXPECT_EQ(Counter().State(), CheckoutCounterState::Pending);
    ASSERT_TRUE(RunUntil([&] { return AtCounter(cashier); }, 60 * 20));
    EXPECT_EQ(Record().ExpireTime, GameClock::Instance()->GameTime().AddHours(12).ToBinary());
    ASSERT_TRUE(RunUntil([] { return Cashiers().size() == 1u; }, 60 * 30)) << "the others have gone";

    // It packs a customer's goods, two items at their market prices of 2.20 and 1.90, in the time of
    // its row.
    engine::Animator* animator = cashier.CashierVisual->animator.Get();
    ASSERT_NE(animator, nullptr);
    const float before = Cash::Value();
    engine::Task<void> checkout = Serve({1, 2});
    ASSERT_TRUE(RunUntil([&] { return animator->GetBool("Checkout"); }, 120));
    const double packing = engine::Time::CurrentTime();
    ASSERT_TRUE(RunUntil([&] { return checkout.IsCompleted(); }, 60 * 15));
    EXPECT_NEAR(engine::Time::CurrentTime() - packing, cashier.StatData.CheckoutTime - 0.6f, 0.1);
    EXPECT_TRUE(checkout.IsCompletedSuccessfully());
    EXPECT_FALSE(animator->GetBool("Checkout"));
    int onCounter = -1;
    EXPECT_FALSE(Counter().GoodOnCounter(onCounter));
    EXPECT_NEAR(Cash::Value(), before + 4.1f, 1e-3f);
    EXPECT_EQ(Counter().Process(), CheckoutCounterProcess::WaitForNext);

    // 12 hours at one minute a tick: the 722nd tick ends the contract.
    Ticks(721);
    EXPECT_EQ(cashier.state, AutoCashierState::Working);
    EXPECT_EQ(Staff().Staff.size(), 1u);
    Ticks(1);
    EXPECT_TRUE(Staff().Staff.empty());
    Step(2);
    EXPECT_EQ(Counter().State(), CheckoutCounterState::UnActive);
    EXPECT_EQ(cashier.state, AutoCashierState::Expired);
    ASSERT_TRUE(RunUntil(
        [] {
            const std::vector<AutoCashier*> now = Cashiers();
            return now.size() == 3u && now[0]->state == AutoCashierState::WaitForHiring;
        },
        60 * 60));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Candidate(i).state, AutoCashierState::WaitForHiring) << i;
    }
}

TEST_F(AutoCashierTest, NoCandidatesComeWithoutTheCashierLicence) {
    Boot(false);
    EXPECT_TRUE(Cashiers().empty());
    Saves().LicenseSaveData->SaveCashierLicense(StaffManager::kBasicCashierLicense);
    Manager().OnPaidCashierLicense();
    // They walk in from the back lane and wave at their spots.
    ASSERT_EQ(Cashiers().size(), 3u);
    EXPECT_EQ(Candidate(0).state, AutoCashierState::Expired);
    ASSERT_TRUE(RunUntil([] { return Candidate(2).state == AutoCashierState::WaitForHiring; }, 60 * 30));
    EXPECT_LT(Distance(Candidate(2).GetTransform(), Manager().staffMoveInPath[2]->GetPointAtDistance(1e9f)),
              0.05f);
}

TEST_F(AutoCashierTest, ARestartBringsTheCashierBackBehindTheCounterWithTheTimeLeftOfItsSavedContract) {
    Boot();
    AutoCashier& hired = Hire();
    ASSERT_TRUE(RunUntil([&] { return AtCounter(hired); }, 60 * 40));
    Ticks(100);
    const std::int64_t expiry = Record().ExpireTime;

    Boot();
    ASSERT_EQ(Cashiers().size(), 1u) << "no candidates while a cashier is hired";
    AutoCashier& restored = *Cashiers().front();
    EXPECT_TRUE(AtCounter(restored));
    EXPECT_EQ(restored.state, AutoCashierState::Working);
    EXPECT_EQ(Counter().AssignStaff.Get(), &restored);
    EXPECT_EQ(restored.timeLeft, engine::DateTime::FromBinary(expiry) - GameClock::Instance()->GameTime());
    EXPECT_EQ(Record().ExpireTime, expiry) << "the expiry is written once";

    // A contract that ran out while the game was closed ends at the first tick, but the counter has
    // not finished a checkout since the load: the cashier serves one more customer first.
    Staff().SaveExpiredTime(Record().JsonID(), GameClock::Instance()->GameTime().AddHours(-1));
    Boot();
    AutoCashier& late = *Cashiers().front();
    Ticks(1);
    EXPECT_TRUE(Staff().Staff.empty());
    Step(30);
    EXPECT_TRUE(AtCounter(late));
    engine::Task<void> checkout = Serve({3});
    ASSERT_TRUE(RunUntil([&] { return checkout.IsCompleted(); }, 60 * 15));
    Step(2);
    EXPECT_EQ(Counter().State(), CheckoutCounterState::UnActive);
    EXPECT_EQ(late.state, AutoCashierState::Expired);
}

}  // namespace
