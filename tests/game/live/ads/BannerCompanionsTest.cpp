/*
 * Checks that objects beside a banner follow its visibility: a backdrop is active, and a slot
 * takes part in layout, only while the banner shows. A collapsible banner builds on two such
 * wrappers, showing the small one first and swapping to the large one after thirty seconds of
 * frames. The network starts in SetUp, before a test adds its units.
 */
#include <gtest/gtest.h>

#include "AdsTestWorld.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "game/live/ads/AdNetworkBanner.h"
#include "game/live/ads/Background.h"
#include "game/live/ads/Layout.h"
#include "game/live/ads/VantorBannerCollapsible.h"

namespace {

class BannerCompanionsTest : public testing_support::AdsTestWorld {
protected:
    void SetUp() override { StartNetwork(); }

    // A banner with a backdrop that follows it.
    Background* Backed(const char* key, bool active, engine::GameObject*& backdrop) {
        // The component sits on its own wrapper object, so hiding the backdrop does not disable
        // what has to show it again.
        auto* banner = AddUnit<AdNetworkBanner>(key, active);
        backdrop = engine::GameObject::Create(std::string(key) + "Backdrop");
        return engine::GameObject::Create("Wrapper")->AddComponent<Background>(banner, backdrop);
    }
};

TEST_F(BannerCompanionsTest, CompanionsEnabledBesideAVisibleBannerFollowItAtOnce) {
    engine::GameObject* backdrop = nullptr;
    Backed("banner", true, backdrop);
    EXPECT_TRUE(backdrop->ActiveSelf());
    auto* element = engine::GameObject::Create("Slot")
                        ->AddComponent<engine::RectTransform>()
                        ->GetGameObject()
                        .AddComponent<engine::LayoutElement>();
    // The banner is already visible here, so the slot has to take its state on being enabled
    // instead of waiting for a change.
    engine::GameObject::Create("Layout")->AddComponent<Layout>(&Ads<AdNetworkBanner>::Get("banner"), element);
    EXPECT_FALSE(element->IgnoreLayout());
    Ads<IBanner>::Get("banner").Active(false);
    EXPECT_FALSE(backdrop->ActiveSelf());
    EXPECT_TRUE(element->IgnoreLayout());
}

TEST_F(BannerCompanionsTest, ACollapsibleBannerShowsSmallThenLargeAndEachCollapseWaitsAgain) {
    engine::GameObject* small = nullptr;
    engine::GameObject* large = nullptr;
    Background* smallWrapper = Backed("banner-small", false, small);
    Background* largeWrapper = Backed("banner-large", false, large);
    auto* collapsible = AddUnit<VantorBannerCollapsible>("collapsible-banner", smallWrapper, largeWrapper);
    collapsible->Expanded(true);  // inactive: only stored
    EXPECT_FALSE(small->ActiveSelf() || large->ActiveSelf());
    collapsible->Expanded(false);

    collapsible->Active(true);
    EXPECT_TRUE(small->ActiveSelf());
    EXPECT_FALSE(large->ActiveSelf());
    // At 60 frames a second the wait is 1800 frames: 1797 are too few, and six more make 1803.
    Step(60 * 30 - 3);
    EXPECT_FALSE(large->ActiveSelf());
    Step(6);
    EXPECT_TRUE(large->ActiveSelf());
    EXPECT_FALSE(small->ActiveSelf());
    EXPECT_TRUE(collapsible->Expanded());

    collapsible->Expanded(false);
    EXPECT_TRUE(small->ActiveSelf());
    // Hides the banner 20 s into its wait; 20 s more would make 40, so a countdown that ran on
    // while hidden would have expanded it.
    Step(60 * 20);
    collapsible->Active(false);
    EXPECT_FALSE(small->ActiveSelf() || large->ActiveSelf());
    Step(60 * 20);
    EXPECT_FALSE(large->ActiveSelf());
    EXPECT_FALSE(collapsible->Expanded());
}

}  // namespace
