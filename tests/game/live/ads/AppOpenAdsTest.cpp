/*
 * Replays background and foreground notifications on the ad SDK while the test clock moves by
 * hours, and checks when an app-open ad appears. The focus unit reacts to these notifications by
 * itself, whereas the one-shot unit shows its ad on an explicit call. Either way the tests count
 * showings in the ad revenue reports. Loading takes frames, so tests that need an ad run until the
 * unit has one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "AdsTestWorld.h"
#include "game/live/ads/AdNetworkAppFocus.h"
#include "game/live/ads/AdNetworkAppOpen.h"

namespace {

class AppOpenAdsTest : public testing_support::AdsTestWorld {
protected:
    static long Shown() {
        const auto& reports = engine::AdRevenueService::Reports();
        return std::count_if(reports.begin(), reports.end(),
                             [](const auto& report) { return report.adType == "AppOpen"; });
    }

    void ComeBack(std::chrono::hours away) {
        // The clock moves between the two notifications, so the whole absence counts toward the
        // ad's age when the foreground event arrives.
        engine::AdSdk::NotifyAppState(engine::AppState::Background);
        Clock().Advance(away);
        engine::AdSdk::NotifyAppState(engine::AppState::Foreground);
    }

    AdNetworkAppFocus* StartWithFocusAd() {
        StartNetwork();
        AdNetworkAppFocus* focus = AddUnit<AdNetworkAppFocus>("app-open");
        EXPECT_TRUE(RunUntil([&] { return focus->IsAdAvailable(); }));
        return focus;
    }
};

TEST_F(AppOpenAdsTest, TheFirstForegroundShowsNothingAndAReturnWithinFourHoursShowsTheAd) {
    StartWithFocusAd();
    // Uses up the first foreground event, which shows nothing; without it the return below would
    // be that first event.
    engine::AdSdk::NotifyAppState(engine::AppState::Foreground);
    EXPECT_EQ(Shown(), 0);
    ComeBack(std::chrono::hours(3));
    EXPECT_EQ(Shown(), 1);
}

TEST_F(AppOpenAdsTest, AReturnAfterTheAdExpiredLoadsAndShowsTheNewAdWhenItArrives) {
    // The delay leaves a gap between expiry and the new ad in which the count of zero and Dirty
    // can be seen.
    Configure([](engine::AdNetworkSettings& settings) { settings.loadLatencySeconds = 2.0; });
    AdNetworkAppFocus* focus = StartWithFocusAd();
    engine::AdSdk::NotifyAppState(engine::AppState::Foreground);
    ComeBack(std::chrono::hours(5));
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(focus->Dirty());
    ASSERT_TRUE(RunUntil([] { return Shown() == 1; }));
    EXPECT_FALSE(focus->Dirty());
}

TEST_F(AppOpenAdsTest, ForegroundEventsBeforeInitialisationOrAfterAdsAreRemovedShowNothing) {
    AddUnit<AdNetworkAppFocus>("app-open");
    engine::AdSdk::NotifyAppState(engine::AppState::Foreground);
    ComeBack(std::chrono::hours(1));
    StartNetwork();
    Step(60);
    AdNetworkManager::Skip();
    ComeBack(std::chrono::hours(1));
    Step(600);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(AppOpenAdsTest, AnAppOpenAdShownOnceIsSpentAndNotReloaded) {
    StartNetwork();
    AdNetworkAppOpen* open = AddUnit<AdNetworkAppOpen>("app-open_first");
    ASSERT_TRUE(RunUntil([&] { return open->IsAdAvailable(); }));
    // Taken before the ad is shown, so a reload started by Show or by the 600 frames after it
    // would raise the count.
    const std::size_t loads = engine::AdSdk::LoadCount();
    open->Show();
    EXPECT_EQ(Shown(), 1);
    Step(600);
    EXPECT_FALSE(open->IsAdAvailable());
    EXPECT_EQ(engine::AdSdk::LoadCount(), loads);
}

}  // namespace
