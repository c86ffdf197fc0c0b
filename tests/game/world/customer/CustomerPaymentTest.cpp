/*
 * Plays store days without a display and checks that a payment is credited once, also when a
 * cashier takes over or the game is quit. Load() writes the clock record and opens the store
 * scene, Mount() puts the player at the counter, and Frame() lets the driver press buttons,
 * advances the engine and checks the money. The driver reports an opened payment screen to Seen(),
 * which notes bill and payer for comparison with the saved statistics. Restart() reads the records
 * again and reloads the scene, while these lists and the starting cash carry on.
 */
#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/runtime/Engine.h"
#include "game/GameTestWorld.h"
#include "game/content/CounterOperator.h"
#include "game/content/GameScenes.h"
#include "game/content/GameServiceTypes.h"
#include "game/data/SaveDataService.h"
#include "game/data/currency/Cash.h"
#include "game/data/records/CustomerSaveData.h"
#include "game/data/records/GameClockSaveData.h"
#include "game/data/records/PlayerSaveData.h"
#include "game/data/records/StatisticalSaveData.h"
#include "game/framework/services/Service.h"
#include "game/ui/checkout/CashierMountingPopUp.h"
#include "game/ui/payment/ATMPaymentPopUp.h"
#include "game/ui/payment/CashPaymentPopUp.h"
#include "game/ui/popups/Popups.h"
#include "game/utility/PopUpUtility.h"
#include "game/utility/PopupManagerStack.h"
#include "game/world/checkout/CashierCounter.h"
#include "game/world/checkout/CounterCamFixedObject.h"
#include "game/world/checkout/PaymentModel.h"
#include "game/world/clock/GameClock.h"
#include "game/world/customer/Customer.h"
#include "game/world/player/MainPlayer.h"
#include "game/world/shelf/CustomerPosition.h"
#include "game/world/spawner/Spawner.h"
#include "game/world/staff/AutoCashier.h"

namespace {

constexpr double kStep = 0.05;
// 460 seconds at 0.05 each are 9200 frames. The clock needs 360 seconds from nine to nine, which
// leaves 100 for the last customers to pay and walk out.
constexpr int kDayFrames = static_cast<int>(460.0 / kStep);

// The real store on the shipped services and tables, stepped headless at 20 frames a second, with a
// player at the counter who works it through the screens' own buttons.
class CustomerPaymentTest : public testing_support::GameTestWorld {
protected:
    CustomerPaymentTest() {
        GetEngine().Assets().SetRoot(SHOP_ASSETS_DIR);
        RegisterGameServiceTypes();
        Vantor::Dravo::Runtime::Service::OnAfterAssembliesLoaded();
        RegisterGameScenes(GetEngine().Scenes());
        PopupManagerStack::Install();
    }
    ~CustomerPaymentTest() override { engine::LayerMask::ResetLayerNames(); }

    static SaveDataService& Saves() { return *Vantor::Dravo::Runtime::Service::Get<SaveDataService>(); }
    static const DayRevenueData& Today() { return Saves().StatisticalSaveData->TodayRevenueData(); }

    void Load() {
        // The time and open flag are stored before the scene loads, so its clock resumes a running
        // day at once. The starting cash is read after that, as the base of the money check.
        auto& clock = *Saves().GameClockSaveData;
        clock.SaveGameTime(engine::DateTime(engine::TimeSpan::TicksPerHour * 9));
        clock.SetStoreOpenState(true);
        GetEngine().Scenes().LoadScene(FirstSceneName());
        Step();
        Find();
        startCash = Cash::Value();
    }
    // The records as the next run reads them, and the store scene again.
    void Restart() {
        // startCash is not read again: the day's income and expenses come back with the records,
        // so the balance must still add up from the first start.
        Saves().OnInitialize();
        GetEngine().Scenes().LoadScene(FirstSceneName());
        Step();
        Find();
    }
    // The counter of the scene now and a player working it through the screens' buttons.
    void Find() {
        // A loaded scene has its own counter, so the pointer and the driver bound to it are
        // replaced together. bills and payers are left alone and go on across restarts.
        counter = engine::GameObject::Find("Counter0")->GetComponent<CashierCounter>();
        screenAt = {};
        driver.emplace(*counter);
        driver->onScreenOpened = [this](const engine::Component& screen, float bill) { Seen(screen, bill); };
    }
    // The task of the camera move is not awaited, so the counter's state tells when the player is
    // ready. A failed ASSERT here leaves Mount() and not the calling test.
    void Mount() {
        auto* player = engine::GameObject::FindObjectOfType<MainPlayer>();
        counter->GetComponent<CounterCamFixedObject>()->TransitCam(*player).Forget();
        ASSERT_TRUE(RunUntil([this] { return counter->State() == CheckoutCounterState::ActiveByPlayer; }));
    }
    void Leave() { Popups::cashiermountingpopup.Popup()->OnClickLeaveCounterBtn(); }

    static std::vector<PaymentModel*> Props() {
        return engine::GameObject::FindObjectsOfType<PaymentModel>();
    }
    static std::vector<Customer*> Walking() { return engine::GameObject::FindObjectsOfType<Customer>(); }
    // The customer standing on the counter's front place.
    Customer* AtFront() const {
        // A radius of 0.3 is a third of the 0.9 between two places, so a customer standing on the
        // next place is not mistaken for the front one.
        const glm::vec3 front = counter->customerPositions[0]->Coor();
        for (Customer* customer : Walking()) {
            if (glm::distance(customer->GetTransform().Position(), front) < 0.3f) {
                return customer;
            }
        }
        return nullptr;
    }

    // The payer at the front when its screen first shows, and the bill.
    void Seen(const engine::Component& screen, float bill) {
        // Both lists grow by one entry per report, so an index means the same payment in each. A
        // payer of -1 records that nobody stood at the front, which the day test counts as an
        // error.
        screenAt = &screen;
        bills.push_back(bill);
        Customer* payer = AtFront();
        payers.push_back(payer ? payer->JsonID() : -1);
    }
    // Clears the remembered screen once no payment screen is on top, so a closed screen is not
    // taken for an open one later.
    void ForgetScreen() {
        engine::Component* top = nullptr;
        PopUpUtility::GetPopUpAtTop(top);
        if (!dynamic_cast<CashPaymentPopUp*>(top) && !dynamic_cast<ATMPaymentPopUp*>(top)) {
            screenAt = nullptr;
        }
    }
    // Cash is what the day started with, plus its income, minus its expenses.
    void ExpectMoneyConserved(int frame) const {
        ASSERT_NEAR(static_cast<float>(Cash::Value()), startCash + Today().income - Today().expense, 0.01f)
            << "frame " << frame;
    }
    // The driver acts on the state the last frame left, then the engine moves on. The money check
    // comes last, so a wrong balance is reported with the frame where it first appears.
    void Frame(int frame) {
        driver->Tick();
        Step(1, kStep);
        ForgetScreen();
        ExpectMoneyConserved(frame);
    }
    float Billed() const {
        float sum = 0.f;
        for (float bill : bills) {
            sum += bill;
        }
        return sum;
    }

    CashierCounter* counter = nullptr;
    std::optional<CounterOperator> driver;
    float startCash = 0.f;
    const engine::Component* screenAt = nullptr;
    std::vector<float> bills;
    std::vector<int> payers;
};

TEST_F(CustomerPaymentTest, ADayAtThePlayersCounterServesCustomersWhoPayOnceWithMoneyAndStatisticsTrue) {
    Load();
    Mount();
    const int startExp = Saves().PlayerSaveData->GetCurrentExp();
    for (int frame = 0; frame < kDayFrames; ++frame) {
        Frame(frame);
        // A failed ASSERT inside Frame() or its helpers returns only from that helper, so the loop
        // has to stop itself.
        if (HasFatalFailure()) {
            return;
        }
    }
    EXPECT_FALSE(GameClock::Instance()->IsStoreOpening());
    // With a single payment the check for repeated payers could not fail.
    ASSERT_GT(bills.size(), 1u);
    EXPECT_EQ(Today().serveCustomer, static_cast<int>(bills.size()));
    EXPECT_NEAR(Today().income, Billed(), 0.01f);
    EXPECT_EQ(Saves().PlayerSaveData->GetCurrentExp() - startExp, static_cast<int>(bills.size()));
    EXPECT_EQ(std::set<int>(payers.begin(), payers.end()).size(), payers.size()) << "someone paid twice";
    EXPECT_EQ(std::count(payers.begin(), payers.end(), -1), 0) << "a payment with nobody at the front";
    EXPECT_TRUE(Walking().empty());
    EXPECT_TRUE(Saves().CustomerSaveData->Customers.empty());
    EXPECT_EQ(counter->CustomerNumber(), 0);
    EXPECT_TRUE(Props().empty());
}

TEST_F(CustomerPaymentTest, WhenTheFrontCustomerHasPaidTheOnesBehindMoveUpAPlaceEach) {
    Load();
    const auto& places = counter->customerPositions;
    // The 0.45 used here is half the distance between places, so one customer cannot count for two
    // of them.
    const auto standingAt = [&](std::size_t index) -> Customer* {
        for (Customer* customer : Walking()) {
            // Places are 0.9 m apart; the crowd may push a waiting customer a little aside.
            if (glm::distance(customer->GetTransform().Position(), places[index]->Coor()) < 0.45f) {
                return customer;
            }
        }
        return nullptr;
    };
    // Nobody works the counter yet, so arrivals stay in line; up to 300 seconds are allowed for
    // three to queue.
    ASSERT_TRUE(RunUntil([&] { return standingAt(0) && standingAt(1) && standingAt(2); },
                         static_cast<int>(300.0 / kStep), kStep))
        << "three customers never queued";
    // Ids are noted instead of pointers, since the first customer's object may be gone by the time
    // they are compared.
    const int first = standingAt(0)->JsonID();
    const int second = standingAt(1)->JsonID();
    const int third = standingAt(2)->JsonID();
    Mount();
    int frame = 0;
    for (; frame < static_cast<int>(120.0 / kStep) &&
           std::find(payers.begin(), payers.end(), first) == payers.end();
         ++frame) {
        Frame(frame);
    }
    ASSERT_EQ(payers.size(), 1u);
    EXPECT_EQ(payers[0], first);
    const auto movedUp = [&] {
        Customer* front = standingAt(0);
        Customer* next = standingAt(1);
        return front && next && front->JsonID() == second && next->JsonID() == third;
    };
    // The end is fixed when the loop starts, so this allows 60 more seconds, or 1200 frames,
    // whatever the first loop used.
    for (const int end = frame + static_cast<int>(60.0 / kStep); frame < end && !movedUp(); ++frame) {
        Frame(frame);
    }
    ASSERT_TRUE(movedUp());
    EXPECT_EQ(payers.size(), 1u) << "the second was served before the third moved up";
}

TEST_F(CustomerPaymentTest, ACashierTakingOverWhileTheCustomerHoldsOutItsPaymentCreditsTheScannedGoodsOnce) {
    Load();
    Mount();
    int frame = 0;
    // Scanned, and the payment held out, but not taken.
    for (; frame < kDayFrames && Props().empty(); ++frame) {
        // The loop ends as soon as the payment appears. The driver could take it only on a later
        // tick, and from here on the test calls Step() without the driver.
        Frame(frame);
    }
    ASSERT_FALSE(Props().empty());
    Customer* payer = AtFront();
    ASSERT_NE(payer, nullptr);
    const int payerID = payer->JsonID();
    Leave();
    Step(40, kStep);
    EXPECT_EQ(Props().size(), 1u) << "held out while nobody works the counter";
    const float cash = Cash::Value();
    // A copy is needed, as Today() returns a reference whose figures change with the credit.
    const DayRevenueData before = Today();
    const int exp = Saves().PlayerSaveData->GetCurrentExp();
    const float scanned = counter->LastIncome();
    const float profit = counter->LastProfit();
    ASSERT_GT(scanned, 0.f);

    engine::GameObject::Create("Cashier")->AddComponent<AutoCashier>()->StartWorkAtCounter(*counter);
    ASSERT_TRUE(RunUntil([] { return Props().empty(); }, 10, kStep));
    Step(5, kStep);
    EXPECT_NEAR(static_cast<float>(Cash::Value()), cash + scanned, 0.001f);
    EXPECT_EQ(Today().serveCustomer, before.serveCustomer + 1);
    EXPECT_NEAR(Today().income, before.income + scanned, 0.001f);
    EXPECT_NEAR(Today().profit, before.profit + profit, 0.001f);
    EXPECT_EQ(Saves().PlayerSaveData->GetCurrentExp(), exp + 1);
    const auto& records = Saves().CustomerSaveData->Customers;
    EXPECT_TRUE(std::none_of(records.begin(), records.end(), [&](const CustomerModel& c) {
        return c.JsonID() == payerID;
    })) << "the credited customer could pay again after a restart";
    ExpectMoneyConserved(frame);
}

TEST_F(CustomerPaymentTest, AQuitMidQueueAndMidPaymentLosesNoCustomerAndNobodyPaysTwice) {
    Load();
    Mount();
    int frame = 0;
    std::set<int> restored;
    std::size_t runStart = 0;
    // First while one holds out its payment and another waits behind; then on an open screen.
    for (int restart = 0; restart < 2; ++restart) {
        // In the first round the driver leaves held-out payments alone, which gives the queue time
        // to form; in the second it takes them, so a screen opens.
        driver->holdPayment = restart == 0;
        for (; frame < kDayFrames; ++frame) {
            Frame(frame);
            ASSERT_FALSE(HasFatalFailure());
            engine::Component* top = nullptr;
            PopUpUtility::GetPopUpAtTop(top);
            const bool onScreen = dynamic_cast<CashPaymentPopUp*>(top) != nullptr ||
                                  dynamic_cast<ATMPaymentPopUp*>(top) != nullptr;
            // Comparing screenAt with top makes sure Seen() has noted this screen, because its
            // entry is taken off the lists below.
            if (restart == 0 ? !Props().empty() && counter->customerPositions[1]->IsOccupied
                             : onScreen && screenAt == top) {
                break;
            }
        }
        ASSERT_LT(frame, kDayFrames) << "restart " << restart << " never came";
        if (restart == 1) {
            // The screen's payer has not paid yet.
            payers.pop_back();
            bills.pop_back();
        }
        // Refilled each round, so after the loop it holds the customers saved at the second quit.
        restored.clear();
        for (const CustomerModel& record : Saves().CustomerSaveData->Customers) {
            if (!record.GoodsID.empty() && record.State == 2) {
                restored.insert(record.JsonID());
            }
        }
        // Marks where the payments after this quit begin in payers; the value from the second
        // round splits off the final run.
        runStart = payers.size();
        // The quit: the counter given up first, as the overlay outlives the store scene.
        Leave();
        Restart();
        Mount();
    }
    for (; frame < kDayFrames; ++frame) {
        Frame(frame);
        ASSERT_FALSE(HasFatalFailure());
    }
    // The id of a customer whose record went with its credit is free for a newcomer, so a restored
    // customer's id may come round again: each pays at least once, and every payment is counted once.
    const std::vector<int> lastRun(payers.begin() + static_cast<std::ptrdiff_t>(runStart), payers.end());
    for (int id : restored) {
        EXPECT_GE(std::count(lastRun.begin(), lastRun.end(), id), 1) << "restored customer " << id;
    }
    // The day's statistics add up over all three runs, so they are compared with the complete
    // lists.
    EXPECT_EQ(Today().serveCustomer, static_cast<int>(payers.size()));
    EXPECT_NEAR(Today().income, Billed(), 0.01f);
    EXPECT_TRUE(Walking().empty());
    EXPECT_TRUE(Saves().CustomerSaveData->Customers.empty());
}

}  // namespace
