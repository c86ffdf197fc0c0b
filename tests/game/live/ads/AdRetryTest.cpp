#include <gtest/gtest.h>

#include <functional>

#include "AdsTestWorld.h"
#include "engine/core/CancellationTokenSource.h"
#include "game/live/ads/AdNetworkAppFocus.h"
#include "game/live/ads/AdNetworkAppOpen.h"
#include "game/live/ads/AdNetworkBanner.h"
#include "game/live/ads/AdNetworkInters.h"
#include "game/live/ads/AdNetworkNative.h"
#include "game/live/ads/AdNetworkRewarded.h"
#include "game/live/ads/AdRetry.h"

namespace {

struct RetryCase {
    const char* name;
    double delaySeconds;
    std::function<void(testing_support::AdsTestWorld&)> addUnit;
};

class AdRetryTest : public testing_support::AdsTestWorld, public ::testing::WithParamInterface<RetryCase> {
public:
    template <class T>
    static void Add(testing_support::AdsTestWorld& world, const char* key) {
        static_cast<AdRetryTest&>(world).AddUnit<T>(key);
    }
};

// Each failed load is followed by exactly one new load, its format's delay later.
TEST_P(AdRetryTest, AFailedLoadIsRetriedOnceAfterItsFormatsDelay) {
    Configure([](engine::AdNetworkSettings& settings) { settings.fill = 0.0; });
    StartNetwork();
    GetParam().addUnit(*this);
    ASSERT_TRUE(RunUntil([] { return engine::AdSdk::LoadCount() == 1; }));
    Step(1);  // the failure arrives and the retry starts
    const double delay = GetParam().delaySeconds;
    for (int load = 2; load <= 4; ++load) {
        Step(static_cast<int>(delay * 60) - 3);
        EXPECT_EQ(engine::AdSdk::LoadCount(), static_cast<std::size_t>(load - 1)) << "early at load " << load;
        Step(4);
        EXPECT_EQ(engine::AdSdk::LoadCount(), static_cast<std::size_t>(load)) << "late at load " << load;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, AdRetryTest,
    ::testing::Values(
        RetryCase{"Banner", 3.0, [](auto& w) { AdRetryTest::Add<AdNetworkBanner>(w, "banner"); }},
        RetryCase{"Interstitial", 3.0, [](auto& w) { AdRetryTest::Add<AdNetworkInters>(w, "inters"); }},
        RetryCase{"Rewarded", 1.0, [](auto& w) { AdRetryTest::Add<AdNetworkRewarded>(w, "reward"); }},
        RetryCase{"Native", 5.0, [](auto& w) { AdRetryTest::Add<AdNetworkNative>(w, "native"); }},
        RetryCase{"AppOpen", 10.0, [](auto& w) { AdRetryTest::Add<AdNetworkAppOpen>(w, "app-open_first"); }},
        RetryCase{"AppFocus", 10.0, [](auto& w) { AdRetryTest::Add<AdNetworkAppFocus>(w, "app-open"); }}),
    [](const auto& info) { return std::string(info.param.name); });

using AdRetryPendingTest = testing_support::AdsTestWorld;

TEST_F(AdRetryPendingTest, ANewDelayedLoadReplacesThePendingOne) {
    engine::CancellationTokenSource owner;
    AdRetry retry;
    int first = 0;
    int second = 0;
    retry.Start(
        1.0, [&] { ++first; }, owner.Token());
    Step(30);
    retry.Start(
        1.0, [&] { ++second; }, owner.Token());
    Step(120);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(retry.Pending());
}

TEST_F(AdRetryPendingTest, ADestroyedOwnerEndsItsPendingLoad) {
    engine::CancellationTokenSource owner;
    AdRetry retry;
    int ran = 0;
    retry.Start(
        1.0, [&] { ++ran; }, owner.Token());
    owner.Cancel();
    Step(120);
    EXPECT_EQ(ran, 0);
}

}  // namespace
