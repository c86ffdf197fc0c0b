/*
 * Tests the policy that decides when full-screen ads may appear. Requests go through one policy
 * object, which weighs the tier, the cool-down since the last ad and whether ads are removed, then
 * uses the units registered in SetUp. At tier four it also shows an interstitial by itself after a
 * toast, while lower tiers only answer requests. Interstitials are counted from revenue reports
 * and toasts through a replaced hook. Hooks and tier are static state, so TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "AdsTestWorld.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/live/ads/AdNetworkAppOpen.h"
#include "game/live/ads/AdNetworkInters.h"
#include "game/live/ads/AdNetworkNative.h"
#include "game/live/ads/AdNetworkNativeInters.h"
#include "game/live/ads/AdNetworkRewarded.h"
#include "game/live/ads/AdsUtility.h"
#include "game/live/ads/RemoteConfigVariable.h"
#include "game/live/ads/ThirdPartyPersistent.h"

namespace {

class ThirdPartyPersistentTest : public testing_support::AdsTestWorld {
protected:
    void SetUp() override {
        ThirdPartyPersistent::DayCount = [] { return std::optional<int>(0); };
        // Counts the announcement and finishes without suspending, so the ad that follows it is
        // not held up and no toast scene is needed.
        ThirdPartyPersistent::CoffeeTimeToast = [this](engine::CancellationToken) -> engine::Task<void> {
            ++toasts;
            co_return;
        };
        StartNetwork();
        AddUnit<AdNetworkInters>("inters");
        AddUnit<AdNetworkNative>("native-inters-2");
        native = engine::GameObject::Create("NativeInters");
        native->SetActive(false);
        AddUnit<AdNetworkNativeInters>("native-inters-2", native, nullptr, nullptr);
        AddUnit<AdNetworkRewarded>("reward");
        // Half a second of frames lets the units load, so the first request in a test can be met
        // at once.
        Step(30);
        policy = ThirdPartyPersistent::Instance();
    }

    void TearDown() override {
        ThirdPartyPersistent::DayCount = &ThirdPartyPersistent::StoreDayCount;
        // The replacement captured this fixture, so leaving it set would give later code a
        // dangling pointer.
        ThirdPartyPersistent::CoffeeTimeToast = &ThirdPartyPersistent::SceneCoffeeTimeToast;
        // Tests that never set a tier count on four.
        RemoteConfigVariable::AdsTier = 4;
        AdsUtility::AdsRemoved = &AdsUtility::DefaultAdsRemoved;
    }

    static long Interstitials() {
        const auto& reports = engine::AdRevenueService::Reports();
        return std::count_if(reports.begin(), reports.end(),
                             [](const auto& report) { return report.adType == "Interstitial"; });
    }

    // Time is run as 60 frames a second, and a fraction of a frame is dropped.
    void Seconds(double seconds) { Step(static_cast<int>(seconds * 60)); }

    ThirdPartyPersistent* policy = nullptr;
    engine::GameObject* native = nullptr;
    int toasts = 0;
};

struct TierCase {
    int tier;
    // Seconds between two interstitials; a negative value marks a tier that shows none at all.
    float coolDown;
};

class ThirdPartyPersistentTierTest : public ThirdPartyPersistentTest,
                                     public ::testing::WithParamInterface<TierCase> {};

TEST_P(ThirdPartyPersistentTierTest, ClosingScreensAskForAnInterstitialAtMostOncePerCoolDown) {
    RemoteConfigVariable::AdsTier = GetParam().tier;
    policy->ShowInterAds();
    const long first = Interstitials();
    EXPECT_EQ(first, GetParam().coolDown < 0 ? 0 : 1);
    if (GetParam().coolDown < 0) {
        // Longer than the longest cool-down in the table, so a refusal here comes from the tier
        // and not from waiting.
        Seconds(200);
        policy->ShowInterAds();
        EXPECT_EQ(Interstitials(), 0);
        return;
    }
    // Asks one second before and one second after the limit: at tier 3 that is 89 s, refused, and
    // 91 s, granted. The refused request must not restart the cool-down, or the later one would
    // fail as well.
    Seconds(GetParam().coolDown - 1);
    policy->ShowInterAds();
    EXPECT_EQ(Interstitials(), 1);
    Seconds(2);
    policy->ShowInterAds();
    EXPECT_EQ(Interstitials(), 2);
    EXPECT_EQ(toasts, 0);
}

INSTANTIATE_TEST_SUITE_P(Tiers, ThirdPartyPersistentTierTest,
                         ::testing::Values(TierCase{3, 90.f}, TierCase{2, 120.f}, TierCase{1, -1.f}),
                         [](const auto& info) { return "Tier" + std::to_string(info.param.tier); });

TEST_F(ThirdPartyPersistentTest, AtTierFourAnAnnouncedInterstitialComesSixtySecondsAfterTheLast) {
    policy->ShowInterAds();
    EXPECT_EQ(Interstitials(), 1);
    Seconds(5.1);
    EXPECT_TRUE(native->ActiveSelf());  // the native interstitial, 5 s after the request
    // About 30 s after the first interstitial, so this request still falls inside the cool-down.
    Seconds(25);
    policy->ShowInterAds();
    EXPECT_EQ(Interstitials(), 1);
    // Brings the total to about 61 s. No request is made here: the toast and the second
    // interstitial come from the automatic timer.
    Seconds(31);
    EXPECT_EQ(toasts, 1);
    EXPECT_EQ(Interstitials(), 2);
}

TEST_F(ThirdPartyPersistentTest, WithAdsRemovedNoBreakIsAnnouncedAndNothingIsShownButRewardsStay) {
    AdsUtility::AdsRemoved = [] { return true; };
    policy->ShowInterAds();
    // With ads removed the policy answers as if the cool-down were running, even though no
    // interstitial has been shown.
    EXPECT_TRUE(policy->InterAdsInCoolDown());
    Seconds(200);
    EXPECT_EQ(toasts, 0);
    EXPECT_EQ(Interstitials(), 0);
    EXPECT_FALSE(native->ActiveSelf());
    int paid = 0;
    policy->ShowRewardAds([&] { ++paid; }, [] {});
    // Paid before the call returned, since no frame has run in between.
    EXPECT_EQ(paid, 1);
}

TEST_F(ThirdPartyPersistentTest, TheEffectiveTierIsTheSmallerOfTheSavedAndTheRemoteOne) {
    // A saved tier of 2 wins over the remote 4, which gives the 120 s cool-down of tier 2. The
    // update below then lowers the result to 1, where the opening interstitial is off.
    RemoteConfigVariable::SaveAdsTier(2);
    EXPECT_EQ(RemoteConfigVariable::EffectiveAdsTier(), 2);
    EXPECT_FLOAT_EQ(RemoteConfigVariable::GetInterCoolDown(), 120.f);
    ThirdPartyPersistent::OnConfigUpdated(1, 4);
    EXPECT_EQ(RemoteConfigVariable::EffectiveAdsTier(), 1);
    EXPECT_FALSE(RemoteConfigVariable::CanShowInterOpen());
}

TEST_F(ThirdPartyPersistentTest, TheOpeningAdWaitLooksEachFrameUntilCancelledAndIsSkippedAtLowTiers) {
    // Set before the unit is added, so its load comes back empty and the wait has nothing to show.
    Configure([](engine::AdNetworkSettings& settings) { settings.fill = 0.0; });
    AddUnit<AdNetworkInters>("inters-open-game");
    engine::CancellationTokenSource source;
    engine::Task<void> wait = policy->ShowInterOpenAds(source.Token());
    Seconds(3);
    EXPECT_FALSE(wait.IsCompleted());
    source.Cancel();
    // The wait looks at its token once a frame, so the cancellation is seen only after this step.
    Step();
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_EQ(Interstitials(), 0);

    RemoteConfigVariable::AdsTier = 1;
    // At tier 1 the task is complete on return, so the temporary token source is not needed
    // afterwards.
    EXPECT_TRUE(
        policy->ShowAppOpenFirstAds(engine::CancellationTokenSource().Token()).IsCompletedSuccessfully());
}

TEST_F(ThirdPartyPersistentTest, TheOpeningAdShowsOnceItsUnitHasAnAd) {
    // Keeps the ad away for two seconds, so the wait really starts without one.
    Configure([](engine::AdNetworkSettings& settings) { settings.loadLatencySeconds = 2.0; });
    auto* appOpen = AddUnit<AdNetworkAppOpen>("app-open_first");
    engine::Task<void> wait = policy->ShowAppOpenFirstAds(engine::CancellationTokenSource().Token());
    EXPECT_FALSE(wait.IsCompleted());
    ASSERT_TRUE(RunUntil([&] { return wait.IsCompleted(); }));
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    // The ad is gone although the test never called Show itself, which means the wait used it.
    EXPECT_FALSE(appOpen->IsAdAvailable());
}

TEST_F(ThirdPartyPersistentTest, AnEarnedForcedRewardRestartsTheCoolDownAndTheAutomaticTimer) {
    UseUnitTable(R"({"reward-forced": "vantor/reward/shop-0002"})");
    auto* forced = AddUnit<AdNetworkRewarded>("reward-forced");
    ASSERT_TRUE(RunUntil([&] { return forced->Ready(); }));
    int paid = 0;
    // Adds 1 if the cool-down is already running when the reward is paid, otherwise 100. A total
    // of exactly 1 therefore proves both the order and a single payment.
    policy->ShowRewardAdsForce([&] { paid += policy->InterAdsInCoolDown() ? 1 : 100; }, [] { FAIL(); });
    ASSERT_TRUE(RunUntil([&] { return paid != 0; }));
    EXPECT_EQ(paid, 1);
    // No interstitial has been shown in this test, so only the reward can have started the
    // cool-down that refuses this request.
    policy->ShowInterAds();
    EXPECT_EQ(Interstitials(), 0);
    // The automatic timer counts its 60 s from the reward: nothing at 59 s, the toast and the ad
    // by 61 s.
    Seconds(59);
    EXPECT_EQ(toasts, 0);
    Seconds(2);
    EXPECT_EQ(toasts, 1);
    EXPECT_EQ(Interstitials(), 1);
}

}  // namespace
