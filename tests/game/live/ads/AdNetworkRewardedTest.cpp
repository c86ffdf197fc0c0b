#include <gtest/gtest.h>

#include "AdsTestWorld.h"
#include "game/live/ads/AdNetworkRewarded.h"
#include "game/live/ads/Ads.h"

namespace {

class AdNetworkRewardedTest : public testing_support::AdsTestWorld {
protected:
    void SetUp() override {
        StartNetwork();
        unit = AddUnit<AdNetworkRewarded>("reward");
        ASSERT_TRUE(RunUntil([this] { return unit->Ready(); }));
    }

    void ShowOnce() {
        Ads<IReward>::Get("reward").Show([this] { ++failed; }, [this] { ++paid; });
        Step(2);
    }

    AdNetworkRewarded* unit = nullptr;
    int failed = 0;
    int paid = 0;
};

TEST_F(AdNetworkRewardedTest, AnAdWatchedToTheEndPaysOnceAndTheNextOneLoads) {
    ShowOnce();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(RunUntil([this] { return unit->Ready(); }));
    Step(60);
    EXPECT_EQ(paid, 1);
    // Rewarded ads are not reported to the attribution service.
    EXPECT_TRUE(engine::AdRevenueService::Reports().empty());
}

TEST_F(AdNetworkRewardedTest, AnAdClosedEarlyPaysNothingAndCallsNoCallback) {
    Configure([](engine::AdNetworkSettings& settings) { settings.closeEarly = true; });
    ShowOnce();
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(RunUntil([this] { return unit->Ready(); }));
}

TEST_F(AdNetworkRewardedTest, AnAdThatFailsToPresentReportsFailureOnceAndReloads) {
    Configure([](engine::AdNetworkSettings& settings) { settings.failToPresent = true; });
    ShowOnce();
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(RunUntil([this] { return unit->Ready(); }));
}

TEST_F(AdNetworkRewardedTest, WithoutAReadyAdItFailsAtOnceAndKeepsRetryingEverySecond) {
    Configure([](engine::AdNetworkSettings& settings) { settings.fill = 0.0; });
    ShowOnce();  // spends the ready ad; the reload finds no fill
    failed = 0;
    paid = 0;
    Ads<IReward>::Get("reward").Show([this] { ++failed; }, [this] { ++paid; });
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(unit->RetryPending());
}

TEST_F(AdNetworkRewardedTest, RemovingAdsLeavesRewardedAdsWorking) {
    AdNetworkManager::Skip();
    ShowOnce();
    EXPECT_EQ(paid, 1);
}

}  // namespace
