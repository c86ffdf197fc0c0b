#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/CurrentInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/platform/OutsideServices.h"
#include "engine/platform/ads/AdRevenueService.h"
#include "engine/platform/ads/AdSdk.h"
#include "engine/runtime/FocusPause.h"
#include "engine/serial/Json.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTestWorld.h"
#include "game/content/AdUnitsPrefab.h"
#include "game/content/ControlPanelPrefab.h"
#include "game/content/GameScenes.h"
#include "game/content/GameServiceTypes.h"
#include "game/data/SaveDataService.h"
#include "game/framework/services/Service.h"
#include "game/live/ads/AdNetworkBanner.h"
#include "game/live/ads/AdNetworkInters.h"
#include "game/live/ads/AdNetworkManager.h"
#include "game/live/ads/AdNetworkRewarded.h"
#include "game/live/ads/Ads.h"
#include "game/live/ads/RemoteConfigVariable.h"
#include "game/live/ads/ThirdPartyPersistent.h"
#include "game/live/packs/OwnedPacks.h"
#include "game/ui/toast/CoffeeTimeToast.h"
#include "game/ui/toast/ToastManager.h"
#include "game/world/clock/GameClock.h"
#include "support/TempDirectory.h"

namespace {

// The store scene on the shipped services, ad units and settings, with the outside services over a
// temporary folder and an ad network that answers at once.
class Store1AdsTest : public testing_support::GameTestWorld {
protected:
    Store1AdsTest() : services(folder.Path()) {
        engine::CurrentInstance<engine::OutsideServices>::Publish(&services);
        GetEngine().Assets().SetRoot(SHOP_ASSETS_DIR);
        engine::AdRevenueService::Reset();
        engine::AdNetworkSettings settings;
        settings.loadLatencySeconds = 0.0;
        settings.initLatencySeconds = 0.0;
        engine::AdSdk::Configure(settings);
    }
    ~Store1AdsTest() override {
        engine::LayerMask::ResetLayerNames();
        engine::CurrentInstance<engine::OutsideServices>::Publish(nullptr);
        engine::AdRevenueService::Reset();
    }

    void Boot(engine::RemoteValues server = {{"ads_tier", 4}, {"iap_tier", 4}}, bool fetchSucceeds = true) {
        RegisterGameServiceTypes();
        Vantor::Dravo::Runtime::Service::OnAfterAssembliesLoaded();
        services.RemoteConfig().SetServerValues(std::move(server));
        services.RemoteConfig().SetFetchSucceeds(fetchSucceeds);
        RegisterGameScenes(GetEngine().Scenes());
        GetEngine().Scenes().LoadScene(FirstSceneName());
        Step();
    }

    void Seconds(double seconds) { Step(static_cast<int>(seconds * 60)); }

    static long Shown(const char* adType) {
        const auto& reports = engine::AdRevenueService::Reports();
        return std::count_if(reports.begin(), reports.end(),
                             [adType](const auto& report) { return report.adType == adType; });
    }

    static bool CoffeeBreakShowing() {
        return ToastManager::Instance()->coffeeTimeToast->container->GetGameObject().ActiveSelf();
    }

    static bool BannerDrawn() {
        const engine::GameObject* drawing = Ads<AdNetworkBanner>::Get(AdUnitsNames::Banner).Drawing();
        return drawing && drawing->ActiveSelf();
    }

    std::vector<engine::Json> Events() const {
        std::vector<engine::Json> lines;
        std::ifstream in(folder / engine::OutsideServices::kAnalyticsFile);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(engine::Json::parse(line));
        }
        return lines;
    }

    testing_support::TempDirectory folder;
    engine::OutsideServices services;
};

TEST_F(Store1AdsTest, AtTierFourTheStoreShowsAnAnnouncedInterstitialAMinuteAfterItStarts) {
    Boot();
    ASSERT_TRUE(RunUntil(BannerDrawn));
    Seconds(59);
    EXPECT_FALSE(CoffeeBreakShowing());
    EXPECT_EQ(Shown("Interstitial"), 0);
    Seconds(1.5);
    EXPECT_TRUE(CoffeeBreakShowing());
    EXPECT_EQ(Shown("Interstitial"), 0) << "the break is announced first";
    Seconds(3);
    EXPECT_FALSE(CoffeeBreakShowing());
    EXPECT_EQ(Shown("Interstitial"), 1);
    // The next period starts once the break has ended.
    Seconds(59);
    EXPECT_EQ(Shown("Interstitial"), 1);
    Seconds(4);
    EXPECT_EQ(Shown("Interstitial"), 2);
}

TEST_F(Store1AdsTest, RemovingAdsMidRunStopsTheBreakAndTheInterstitialAndItsGrantHidesTheBanner) {
    Boot();
    ASSERT_TRUE(RunUntil(BannerDrawn));
    Seconds(30);
    ASSERT_TRUE(OwnedPacks::SetAdsRemoved());
    Seconds(31);
    EXPECT_FALSE(CoffeeBreakShowing());
    Seconds(5);
    EXPECT_EQ(Shown("Interstitial"), 0);

    // The grant of the pack switches the other formats off as well.
    AdNetworkManager::Skip();
    Step(2);
    EXPECT_FALSE(BannerDrawn());
    int paid = 0;
    ThirdPartyPersistent::Instance()->ShowRewardAds([&] { ++paid; }, [] {});
    EXPECT_EQ(paid, 1) << "rewarded ads stay";
}

TEST_F(Store1AdsTest, TheControlsRiseAboveTheBannerWhileItShowsAndComeBackWhenItGoes) {
    Boot();
    auto* controls =
        engine::GameObject::Find(ControlPanelNames::Panel)->GetComponent<engine::RectTransform>();
    const float screen = controls->ScreenRect().height;
    ASSERT_TRUE(RunUntil(BannerDrawn));
    Step();
    const engine::Rect banner = Ads<AdNetworkBanner>::Get(AdUnitsNames::Banner)
                                    .Drawing()
                                    ->GetComponent<engine::RectTransform>()
                                    ->ScreenRect();
    const engine::Rect lifted = controls->ScreenRect();
    ASSERT_GT(banner.height, 0.f);
    EXPECT_NEAR(lifted.height, screen - banner.height, 0.5f);
    EXPECT_LE(std::min(lifted.YMax(), banner.YMax()) - std::max(lifted.y, banner.y), 0.5f)
        << "the banner covers no control";

    AdNetworkManager::Skip();
    Step(2);
    ASSERT_FALSE(BannerDrawn());
    EXPECT_NEAR(controls->ScreenRect().height, screen, 0.5f);
}

TEST_F(Store1AdsTest, ACancelledCoffeeBreakJumpsToItsEndAndEndsQuietly) {
    Boot();
    engine::CancellationTokenSource cancellation;
    engine::Task<void> toast = ThirdPartyPersistent::SceneCoffeeTimeToast(cancellation.Token());
    Seconds(1);
    ASSERT_TRUE(CoffeeBreakShowing());
    EXPECT_FALSE(toast.IsCompleted());
    cancellation.Cancel();
    Step();
    EXPECT_FALSE(CoffeeBreakShowing());
    EXPECT_TRUE(toast.IsCompletedSuccessfully());
}

struct RemoteCase {
    const char* name;
    bool fetchSucceeds;
};

class Store1RemoteTierTest : public Store1AdsTest, public ::testing::WithParamInterface<RemoteCase> {};

TEST_P(Store1RemoteTierTest, ALowerRemoteTierEndsTheAutomaticInterstitialsAfterTheOneAlreadyTimed) {
    Boot({{"ads_tier", 3}, {"iap_tier", 3}}, GetParam().fetchSucceeds);
    Seconds(3);
    if (!GetParam().fetchSucceeds) {
        EXPECT_EQ(RemoteConfigVariable::EffectiveAdsTier(), 4);
        // An announced update is not activated: the service answers with its defaults, tier 3.
        services.RemoteConfig().PublishUpdate({{"ads_tier", 2}});
        Step(2);
    }
    EXPECT_EQ(RemoteConfigVariable::EffectiveAdsTier(), 3);
    Seconds(200);
    EXPECT_EQ(Shown("Interstitial"), 1);
}

INSTANTIATE_TEST_SUITE_P(Remote, Store1RemoteTierTest,
                         ::testing::Values(RemoteCase{"FirstFetch", true},
                                           RemoteCase{"UpdateAfterAFailedFetch", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StartCase {
    const char* name;
    void (*before)();
};

class Store1StartUpAdsTest : public Store1AdsTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(Store1StartUpAdsTest, OnlyRewardedAdsLoadForTheRun) {
    GetParam().before();
    Boot();
    auto& reward = Ads<AdNetworkRewarded>::Get(AdUnitsNames::Reward);
    ASSERT_TRUE(RunUntil([&] { return reward.Ready(); }));
    Seconds(70);
    EXPECT_EQ(AdNetworkManager::AdsStatus(), AdsState::Skip);
    EXPECT_EQ(Ads<AdNetworkBanner>::Get(AdUnitsNames::Banner).View(), nullptr);
    EXPECT_FALSE(Ads<AdNetworkInters>::Get(AdUnitsNames::Inters).Available());
    EXPECT_EQ(Shown("Interstitial"), 0);
}

INSTANTIATE_TEST_SUITE_P(StartUp, Store1StartUpAdsTest,
                         ::testing::Values(StartCase{"SavedTierOne",
                                                     [] { RemoteConfigVariable::SaveAdsTier(1); }},
                                           StartCase{"AdsRemoved", [] { OwnedPacks::SetAdsRemoved(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Store1AdsTest, OpeningTheStoreReportsGameplayStartWithTheDayAndTheLevel) {
    Boot();
    GameClock::Instance()->StartNewDay();
    const int level =
        Vantor::Dravo::Runtime::Service::Get<SaveDataService>()->PlayerSaveData->GetCurrentLevel();
    const auto events = Events();
    const auto start = std::find_if(events.begin(), events.end(), [](const engine::Json& line) {
        return line["event"] == "gameplay_start";
    });
    ASSERT_NE(start, events.end());
    EXPECT_EQ((*start)["parameters"],
              engine::Json::parse(R"([{"name": "level_id", "int": 0}, {"name": "booster_count", "int": )" +
                                  std::to_string(level) + "}]"));
}

SDL_Event Focus(bool gained) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    return event;
}

TEST_F(Store1AdsTest, ComingBackToTheWindowShowsTheAppOpenAdButOpeningItDoesNot) {
    Boot();
    engine::FocusPause focus(GetEngine());
    Seconds(1);
    focus.OnEvent(Focus(true));
    focus.OnEvent(Focus(false));
    Step();
    EXPECT_EQ(Shown("AppOpen"), 0);
    focus.OnEvent(Focus(true));
    Step();
    EXPECT_EQ(Shown("AppOpen"), 1);
}

}  // namespace
