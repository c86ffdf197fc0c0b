#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/GameTestWorld.h"
#include "game/content/EditorAdsOverlayPrefab.h"
#include "game/framework/services/Service.h"
#include "game/framework/services/ads/DummyBanner.h"
#include "game/framework/services/ads/DummyInterstitial.h"
#include "game/framework/services/ads/DummyRewardedVideo.h"
#include "game/framework/services/ads/EditorBanner.h"
#include "game/framework/services/ads/EditorInterstitial.h"
#include "game/framework/services/ads/EditorRewardedVideo.h"

namespace {

namespace Ads = Vantor::Dravo::Runtime::Ads;
using Vantor::Dravo::Runtime::Service;

class EditorAdsTest : public testing_support::GameTestWorld {
protected:
    template <class T>
    T* Placed(const engine::Prefab& overlay) {
        return overlay.Instantiate()->GetComponent<T>();
    }

    static void Press(engine::GameObject& overlay, const char* name) {
        for (auto* button : overlay.GetComponentsInChildren<engine::Button>(true)) {
            if (button->GetGameObject().Name() == name) {
                button->onClick.Invoke();
                return;
            }
        }
        FAIL() << "no button " << name;
    }
};

TEST_F(EditorAdsTest, TheSucceedButtonRunsTheKeptActionEachTimeAndLeavesTheOverlayShown) {
    auto* service = Placed<Ads::EditorInterstitial>(EditorAdsOverlayPrefab::Interstitial());
    service->Register();
    int succeeded = 0;
    int failed = 0;
    Service::Get<Ads::IInterstitial>()->Show([&] { ++succeeded; }, [&] { ++failed; });
    engine::GameObject& overlay = service->Instance().GetGameObject();
    ASSERT_TRUE(overlay.ActiveSelf());

    Press(overlay, EditorAdsOverlayNames::Succeed);
    Press(overlay, EditorAdsOverlayNames::Succeed);
    EXPECT_EQ(succeeded, 2);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(overlay.ActiveSelf());
    Press(overlay, EditorAdsOverlayNames::Failed);
    EXPECT_EQ(failed, 1);
}

TEST_F(EditorAdsTest, TwoObjectsOfOneServiceShareOneOverlayThatSurvivesSceneLoads) {
    auto* first = Placed<Ads::EditorRewardedVideo>(EditorAdsOverlayPrefab::RewardedVideo());
    auto* second = Placed<Ads::EditorRewardedVideo>(EditorAdsOverlayPrefab::RewardedVideo());
    Ads::EditorRewardedVideo& overlay = first->Instance();
    EXPECT_EQ(&second->Instance(), &overlay);
    EXPECT_NE(&overlay, first);
    EXPECT_NE(&overlay, second);

    // An action kept through one object is answered on the shared overlay.
    int paid = 0;
    second->Show([&] { ++paid; }, {});
    overlay.Succeed();
    EXPECT_EQ(paid, 1);

    GetEngine().Scenes().RegisterScene("Empty", [](engine::Scene&) {});
    ASSERT_TRUE(GetEngine().Scenes().LoadScene("Empty"));
    Step();
    auto* third = Placed<Ads::EditorRewardedVideo>(EditorAdsOverlayPrefab::RewardedVideo());
    EXPECT_EQ(&third->Instance(), &overlay);
}

TEST_F(EditorAdsTest, TheEditorBannerShowsAndHidesItsOverlay) {
    auto* banner = Placed<Ads::EditorBanner>(EditorAdsOverlayPrefab::Banner());
    banner->Show();
    EXPECT_TRUE(banner->Instance().GetGameObject().ActiveSelf());
    banner->Hide();
    EXPECT_FALSE(banner->Instance().GetGameObject().ActiveSelf());
}

TEST_F(EditorAdsTest, TheDummyServicesSucceedAtOnceAndTheBannerOnlyLogs) {
    Ads::DummyInterstitial interstitial;
    Ads::DummyRewardedVideo rewarded;
    int succeeded = 0;
    interstitial.Show([&] { ++succeeded; }, [] { FAIL(); });
    rewarded.Show([&] { ++succeeded; }, [] { FAIL(); });
    EXPECT_EQ(succeeded, 2);

    Ads::DummyBanner banner;
    banner.Register();
    Service::Get<Ads::IBanner>()->Show();
    EXPECT_TRUE(Logs().Contains("Banner Showed"));
    banner.UnRegister();
}

}  // namespace
