#include <gtest/gtest.h>

#include <vector>

#include "AdsTestWorld.h"
#include "engine/platform/ads/AdRevenueService.h"
#include "game/live/ads/AdNetworkBanner.h"
#include "game/live/ads/AdNetworkInters.h"
#include "game/live/ads/Ads.h"

namespace {

using AdsRemovedTest = testing_support::AdsTestWorld;

TEST_F(AdsRemovedTest, ABannerTellsItsListenersAsItAppearsAndAsAdsAreRemoved) {
    AdNetworkBanner* banner = AddUnit<AdNetworkBanner>("banner");
    std::vector<bool> told;
    Ads<IBanner>::Get("banner").RegisterEvent([&](bool visible) { told.push_back(visible); });
    StartNetwork();
    ASSERT_TRUE(RunUntil([&] { return banner->View() && banner->View()->IsOnScreen(); }));
    ASSERT_EQ(engine::AdRevenueService::Reports().size(), 1u);
    EXPECT_EQ(engine::AdRevenueService::Reports()[0].adType, "Banner");
    EXPECT_EQ(engine::AdRevenueService::Reports()[0].adUnit, "vantor/banner/shop-0001");
    EXPECT_DOUBLE_EQ(engine::AdRevenueService::Reports()[0].revenue, static_cast<double>(0.012f));

    Step(1);
    ASSERT_NE(banner->Drawing(), nullptr);
    EXPECT_TRUE(banner->Drawing()->ActiveSelf());

    AdNetworkManager::Skip();
    EXPECT_EQ(banner->View(), nullptr);
    Step(1);
    EXPECT_FALSE(banner->Drawing()->ActiveSelf());
    EXPECT_EQ(told, (std::vector<bool>{false, true, false}));
}

TEST_F(AdsRemovedTest, AnInterstitialLetsGoOfItsAdAndAnswersShowAtOnce) {
    StartNetwork();
    AdNetworkInters* inters = AddUnit<AdNetworkInters>("inters");
    ASSERT_TRUE(RunUntil([&] { return inters->Available(); }));
    AdNetworkManager::Skip();
    EXPECT_FALSE(inters->Available());
    int called = 0;
    inters->Show([&] { ++called; }, true);
    EXPECT_EQ(called, 1);
    Step(300);
    EXPECT_FALSE(inters->Available());
}

TEST_F(AdsRemovedTest, AnInterstitialLoadUnderWayWhenAdsAreRemovedIsDropped) {
    Configure([](engine::AdNetworkSettings& settings) { settings.loadLatencySeconds = 1.0; });
    StartNetwork();
    AdNetworkInters* inters = AddUnit<AdNetworkInters>("inters");
    Step(10);
    AdNetworkManager::Skip();
    Step(120);
    EXPECT_FALSE(inters->Available());
    EXPECT_TRUE(Logs().Contains("[inters][inters] load callback..."));
    EXPECT_FALSE(inters->RetryPending());
}

TEST_F(AdsRemovedTest, RemovedBeforeInitialisationNoBannerOrInterstitialEverLoads) {
    AdNetworkManager::Skip();
    AdNetworkBanner* banner = AddUnit<AdNetworkBanner>("banner");
    AddUnit<AdNetworkInters>("inters");
    StartNetwork();
    Step(60);
    EXPECT_EQ(banner->View(), nullptr);
    EXPECT_EQ(engine::AdSdk::LoadCount(), 0u);
    EXPECT_EQ(AdNetworkManager::AdsStatus(), AdsState::Skip);
}

TEST_F(AdsRemovedTest, AnInterstitialShownWithANewLoadReloadsBeforeItsCallbackAndReportsOnce) {
    StartNetwork();
    AdNetworkInters* inters = AddUnit<AdNetworkInters>("inters");
    ASSERT_TRUE(RunUntil([&] { return inters->Available(); }));
    std::size_t loadsAtCallback = 0;
    inters->Show([&] { loadsAtCallback = engine::AdSdk::LoadCount(); }, true);
    EXPECT_EQ(loadsAtCallback, 2u);
    ASSERT_EQ(engine::AdRevenueService::Reports().size(), 1u);
    EXPECT_EQ(engine::AdRevenueService::Reports()[0].adType, "Interstitial");
    EXPECT_TRUE(RunUntil([&] { return inters->Available(); }));
}

}  // namespace
