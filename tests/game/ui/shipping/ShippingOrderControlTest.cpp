/*
 * Drives a queue of store deliveries through simulated time and checks what is saved, shown,
 * charged and logged as orders run, arrive, get sped up or come due while the game is closed.
 * Orders enter through a published event or straight into the save data, and the saved records are
 * then compared with the control's own state. Arrivals and speed-ups are recognised by booster ids
 * that a logging hook appends to one shared list. Records meant to be found at load must be stored
 * before Build.
 */
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/ShippingOrderPanelPrefab.h"
#include "game/data/SaveDataService.h"
#include "game/live/packs/PacksWorld.h"
#include "game/ui/popups/Popups.h"
#include "game/ui/popups/ScreenAnalytics.h"
#include "game/ui/shipping/ShippingOrderControl.h"
#include "game/ui/shipping/ShippingTimeUtility.h"
#include "game/ui/suggestsupply/OutOfEnergyPopUp.h"
#include "game/utility/TimeUtility.h"
#include "game/world/delivery/SpawnerFactory.h"

namespace {

using Entry = testing_support::ToastRecorder::Entry;

// Booster ids in the order they were logged. The list is shared by the whole file and outlives a
// test, so the fixture empties it before installing the hook.
std::vector<int> boosters;

// The store's delivery queue on its panel, with the real wall clock and frame clock moving together.
class ShippingOrderControlTest : public testing_support::PacksWorld {
protected:
    ShippingOrderControlTest() {
        boosters.clear();
        ScreenAnalytics::LogGamePlayBooster = [](int id) { boosters.push_back(id); };
        Energy::SetValue(40);
    }

    // The price table is assigned before the first frame runs. Its bounds are shares of the
    // shipping time left, in ascending order: up to 0.3 costs 1 energy, up to 0.6 costs 2, up to 1
    // costs 3.
    ShippingOrderControl& Build() {
        control = BuildShippingOrderPanel(nullptr, nullptr);
        auto costs = std::make_shared<EnergyShippingCostSO>();
        costs->shipCost = {{0.3f, 1}, {0.6f, 2}, {1.f, 3}};
        control->costInfoSO = costs;
        Step();
        return *control;
    }
    // Real time passes, in frames.
    void Pass(double seconds) {
        // Adding 0.5 rounds to the nearest whole frame: 90.5 s becomes 5430 frames, 0.4 s becomes
        // 24.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) {
            Clock().Advance(std::chrono::microseconds(16'667));
            Step(1, kFrame);
        }
    }
    static void Order(int productID) {
        IOnStartNewShippingOrder::Publish(productID, 9.6f, 1, std::string(SpawnerFactory::ItemPackSpawner));
    }
    static std::vector<ShippingOrderRecord>& Saved() {
        return Vantor::Dravo::Runtime::Service::Get<SaveDataService>()
            ->ShippingOrderData->ShippingOrderRecords();
    }
    // Seconds from now to the record's start: positive while the order waits, negative once it is
    // under way.
    static double StartOf(const ShippingOrderRecord& record) {
        return (TimeUtility::GetLocalFromUnixTimeMilliseconds(record.productStartShippingDate) -
                TimeUtility::GetDateTimeNow())
            .TotalSeconds();
    }
    // Invokes the click handlers directly, without a hit test, then gives the result three frames
    // to show.
    void Tap(const engine::Ref<engine::Button>& button) {
        button->onClick.Invoke();
        Step(3);
    }

    ShippingOrderControl* control = nullptr;
};

TEST_F(ShippingOrderControlTest, ThreeOrdersRunBackToBackAndArriveOneAfterAnother) {
    ShippingOrderControl& queue = Build();
    Order(1);
    Order(2);
    Order(3);
    ASSERT_EQ(Saved().size(), 3u);
    // No time passes between the three orders, so the starts are 0, 90 and 180 s from now, one 90
    // s shipment after another.
    EXPECT_NEAR(StartOf(Saved()[1]), 90.0, 1e-3);
    EXPECT_NEAR(StartOf(Saved()[2]), 180.0, 1e-3);
    Step();
    EXPECT_TRUE(queue.ShippingInProgress());
    EXPECT_EQ(queue.ShippingID(), 1);
    EXPECT_EQ(queue.leftBillText->GetText(), "2");
    // The test's wall clock stood still since the order: a whole 90 s are left.
    EXPECT_EQ(queue.timeCountDownText->GetText(), "Time left: <color=#F5B400>01:30</color>");

    Pass(90.5);  // 00:00 is shown; the order arrives one second after it
    EXPECT_EQ(queue.timeCountDownText->GetText(), "Time left: <color=#F5B400>00:00</color>");
    EXPECT_TRUE(boosters.empty());
    Pass(1.0);
    EXPECT_EQ(boosters, std::vector<int>{ShippingOrderControl::NORMAL_SHIP});
    EXPECT_EQ(queue.ShippingID(), 2);
    EXPECT_EQ(queue.leftBillText->GetText(), "1");
    EXPECT_EQ(Saved().size(), 2u);

    // About 181.5 s after the orders, past the second one's end at 180 s. Nothing waits behind the
    // third, so the counter is hidden instead of showing 0.
    Pass(90.0);
    EXPECT_EQ(boosters.size(), 2u);
    EXPECT_FALSE(queue.leftBills->ActiveSelf());
    Pass(90.0);
    EXPECT_EQ(boosters.size(), 3u);
    EXPECT_FALSE(queue.ShippingInProgress());
    EXPECT_EQ(queue.ShippingID(), -1);
    EXPECT_TRUE(Saved().empty());
    // This world has no delivery bay: each arrival says so and the queue goes on.
    EXPECT_TRUE(Logs().Contains("the scene has no delivery area; nothing drops"));
}

TEST_F(ShippingOrderControlTest, OrdersThatCameDueWhileClosedDropHalfASecondApartAndTheLastRunsOn) {
    const engine::DateTime closedAt = TimeUtility::GetDateTimeNow();
    const std::string kind(SpawnerFactory::ItemPackSpawner);
    // Records and clock are set before Build, so the control meets them when it starts. After 200
    // s the first two have ended, at 90 and 180 s, and the third has run 20 of its 90 s, which
    // leaves 01:10.
    Vantor::Dravo::Runtime::Service::Get<SaveDataService>()->ShippingOrderData->SetAllRecords(
        {ShippingOrderRecord(1, closedAt, 90.f, 1, kind),
         ShippingOrderRecord(2, closedAt.AddSeconds(90), 90.f, 1, kind),
         ShippingOrderRecord(3, closedAt.AddSeconds(180), 90.f, 1, kind)});
    Clock().Advance(std::chrono::seconds(200));

    ShippingOrderControl& queue = Build();
    ASSERT_EQ(Saved().size(), 1u);
    EXPECT_EQ(Saved()[0].idProduct, 3);
    EXPECT_EQ(queue.ShippingID(), 3);
    EXPECT_EQ(queue.timeCountDownText->GetText(), "Time left: <color=#F5B400>01:10</color>");
    // The waits fall on both sides of the half-second marks: no drop by 0.4 s, one by 0.6 s and
    // still one at 0.9 s, two by 1.1 s.
    Pass(0.4);
    EXPECT_TRUE(boosters.empty());
    Pass(0.2);
    EXPECT_EQ(boosters.size(), 1u);
    Pass(0.3);
    EXPECT_EQ(boosters.size(), 1u);
    Pass(0.2);
    EXPECT_EQ(boosters.size(), 2u);
    EXPECT_TRUE(queue.ShippingInProgress());
}

TEST(EnergyShippingCostSOTest, ThePriceIsTheFirstEntryAtOrAboveTheShareOfTimeLeft) {
    EnergyShippingCostSO costs;
    costs.shipCost = {{0.3f, 1}, {0.6f, 2}, {1.f, 3}};
    // 60 / 90 is about 0.67, above the 0.6 bound, so it costs 3. 27 / 90 meets the 0.3 bound,
    // which is inclusive, and costs 1. 1.01 lies above the last bound, matches no entry and yields
    // 0.
    const std::vector<std::pair<float, int>> cases{{60.f / 90.f, 3}, {27.f / 90.f, 1}, {0.f, 1},
                                                   {0.45f, 2},       {1.f, 3},         {1.01f, 0}};
    for (const auto& [ratio, cost] : cases) {
        EXPECT_EQ(costs.GetEnergyCost(ratio), cost) << "ratio " << ratio;
    }
}

TEST_F(ShippingOrderControlTest, AnEnergySpeedUpPaysTheShownPriceDropsTheOrderAndRetimesTheNext) {
    ShippingOrderControl& queue = Build();
    Order(1);
    Order(2);
    Pass(30.0);
    EXPECT_EQ(queue.EnergyCost(), 3);  // about 60 s of 90 left
    Pass(33.0);
    EXPECT_EQ(queue.EnergyCost(), 1);  // 27 s left
    Tap(queue.energySpeedUpBtn);
    EXPECT_EQ(Energy::Value(), 39);
    EXPECT_EQ(boosters, std::vector<int>{ShippingOrderControl::FAST_SHIP});
    ASSERT_EQ(Saved().size(), 1u);
    // Without the speed-up this order would have waited another 27 s.
    EXPECT_NEAR(StartOf(Saved()[0]), 0.0, 0.1);  // the next one starts its 90 s now
    EXPECT_EQ(queue.ShippingID(), 2);

    // Not enough energy: the out-of-energy screen, without a toast, and nothing charged.
    Energy::SetValue(0);
    // Order 2 has nearly its full 90 s left, so its price is 3 against a balance of 0.
    Tap(queue.energySpeedUpBtn);
    EXPECT_EQ(queue.ShippingID(), 2);
    EXPECT_EQ(Top(), Popups::outofenergypopup.Popup());
    EXPECT_TRUE(toasts->toasts.empty());
}

TEST_F(ShippingOrderControlTest, ASpeedUpWithNoOrderRunningChargesAndDoesNothing) {
    ShippingOrderControl& queue = Build();
    Tap(queue.energySpeedUpBtn);
    Tap(queue.adsSpeedUpBtn);
    EXPECT_EQ(Energy::Value(), 40);
    EXPECT_TRUE(boosters.empty());

    // Flash-ship: the order is due at once; while it drops nothing is in progress to pay for.
    ShippingTimeUtility::flashShipOwned = [] { return true; };
    Order(5);
    EXPECT_EQ(Saved()[0].shipTime, 0.f);
    Pass(1.1);
    EXPECT_EQ(boosters, std::vector<int>{ShippingOrderControl::NORMAL_SHIP});
    Tap(queue.energySpeedUpBtn);
    EXPECT_EQ(Energy::Value(), 40);
    EXPECT_EQ(boosters.size(), 1u);
}

TEST_F(ShippingOrderControlTest, AWatchedAdSpeedsUpAndAMissingAdLeavesTheCountdownRunning) {
    ShippingOrderControl& queue = Build();
    Order(1);
    Order(2);
    Step();
    AdsFill(0.0);  // the ad loaded already; none loads after it
    Tap(queue.adsSpeedUpBtn);
    // The watched ad is logged first, then the early arrival it brings about.
    EXPECT_EQ(boosters, (std::vector<int>{ShippingOrderControl::SHIP_ADS, ShippingOrderControl::FAST_SHIP}));
    EXPECT_EQ(queue.ShippingID(), 2);
    EXPECT_EQ(Energy::Value(), 40);

    Pass(2.0);
    Tap(queue.adsSpeedUpBtn);
    ASSERT_FALSE(toasts->toasts.empty());
    EXPECT_EQ(toasts->toasts.back(), (Entry{'e', "Ads not available."}));
    EXPECT_EQ(queue.ShippingID(), 2);
    EXPECT_EQ(Saved().size(), 1u);
}

}  // namespace
