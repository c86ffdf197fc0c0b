/*
 * Covers native ads from the loaded unit to what the player sees. A native unit loads an ad under
 * a key, displays with the same key render it, and the native interstitial and native banner put
 * their own objects on screen around it. Consuming an ad makes the unit fetch another, unless ads
 * have been removed. The unit is added before the displays, the interstitial or the banner that
 * look it up by key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsTestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/live/ads/AdNetworkNative.h"
#include "game/live/ads/AdNetworkNativeBanner.h"
#include "game/live/ads/AdNetworkNativeInters.h"
#include "game/live/ads/Ads.h"
#include "game/live/ads/NativeDisplay.h"

namespace {

class NativeAdsTest : public testing_support::AdsTestWorld {
protected:
    template <class T>
    static T* Part(const std::string& name, engine::Transform* parent) {
        auto* rect = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
        return rect->GetGameObject().AddComponent<T>();
    }

    // A display object holding a root with a headline and a call to action.
    NativeDisplay* AddDisplay(const std::string& key, engine::GameObject*& root, engine::Text*& headline) {
        engine::GameObject* holder = engine::GameObject::Create("Display");
        // The root is a child of the object that carries the display, so switching the root off
        // leaves the display component itself enabled.
        root = engine::GameObject::Create("Root", &holder->GetTransform());
        NativeDisplayParts parts;
        parts.root = root;
        parts.headLine = headline = Part<engine::Text>("HeadLine", &root->GetTransform());
        parts.cta = Part<engine::Text>("Cta", &root->GetTransform());
        parts.icon = Part<engine::Image>("Icon", &root->GetTransform());
        return holder->AddComponent<NativeDisplay>(key, parts);
    }

    AdNetworkNative* StartWithNative() {
        StartNetwork();
        AdNetworkNative* unit = AddUnit<AdNetworkNative>("native-inters-2");
        // ASSERT macros need a function returning void, so this helper uses EXPECT and the test
        // carries on even if no ad arrives.
        EXPECT_TRUE(RunUntil([&] { return unit->Available(); }));
        return unit;
    }
};

TEST_F(NativeAdsTest, TwoDisplaysOfOneKeyRenderTogetherAndHidingOneFetchesAFreshAd) {
    AdNetworkNative* unit = StartWithNative();
    engine::GameObject* firstRoot = nullptr;
    engine::GameObject* secondRoot = nullptr;
    engine::Text* firstHeadline = nullptr;
    engine::Text* secondHeadline = nullptr;
    NativeDisplay* first = AddDisplay("native-inters-2", firstRoot, firstHeadline);
    EXPECT_TRUE(firstRoot->ActiveSelf());
    EXPECT_EQ(firstHeadline->GetText(), "Sample ad 1");
    // The second display draws the ad that is already loaded instead of asking for another, hence
    // the same number in its headline.
    AddDisplay("native-inters-2", secondRoot, secondHeadline);
    EXPECT_EQ(secondHeadline->GetText(), "Sample ad 1");
    EXPECT_TRUE(Logs().Contains("[native][native-inters-2] render cta text : True"));

    // Hiding one display spends the shared ad at once, so the unit has none until the next load.
    // The display still showing is then redrawn with ad 2, while the hidden one keeps the text of
    // ad 1.
    first->GetGameObject().SetActive(false);
    EXPECT_FALSE(unit->Available());
    ASSERT_TRUE(RunUntil([&] { return unit->Available(); }));
    EXPECT_EQ(secondHeadline->GetText(), "Sample ad 2");
    EXPECT_EQ(firstHeadline->GetText(), "Sample ad 1");
}

TEST_F(NativeAdsTest, ANativeInterstitialClosesOnlyAfterItsCountdown) {
    StartWithNative();
    engine::GameObject* shown = engine::GameObject::Create("NativeInters");
    auto* button = Part<engine::Button>("Close", &shown->GetTransform());
    auto* label = Part<engine::Text>("Label", &shown->GetTransform());
    // Hidden before the unit is added, so that the active check after Show proves that Show turned
    // it on.
    shown->SetActive(false);
    auto* inters = AddUnit<AdNetworkNativeInters>("native-inters-2", shown, button, label);
    int closed = 0;
    inters->Show([&] { ++closed; }, true);
    EXPECT_TRUE(shown->ActiveSelf());
    // Holds the label as it reads straight after Show, before a frame has run; the loop then adds
    // a text only when it changes.
    std::vector<std::string> texts{label->GetText()};
    // Each pass presses close and then runs 61 frames, just over a second. Four passes take the
    // label from 3 through 2, 1 and 0 to the plain text. The last of these presses comes while it
    // reads 0 seconds and is still ignored.
    for (int second = 0; second < 4; ++second) {
        button->onClick.Invoke();
        Step(61);
        if (texts.back() != label->GetText()) {
            texts.push_back(label->GetText());
        }
    }
    EXPECT_EQ(texts,
              (std::vector<std::string>{"Skip ads after 3 seconds", "Skip ads after 2 seconds",
                                        "Skip ads after 1 second", "Skip ads after 0 seconds", "Skip ads"}));
    EXPECT_EQ(closed, 0);
    button->onClick.Invoke();
    // The second press finds the interstitial already closed, so the callback must not run again.
    button->onClick.Invoke();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(shown->ActiveSelf());
}

TEST_F(NativeAdsTest, RemovingAdsHidesTheNativeBannerAndDisplaysAndTellsListeners) {
    StartNetwork();
    // One key ties three things together here: the unit that loads, the display that renders and
    // the banner that shows its object.
    AddUnit<AdNetworkNative>("native-banner");
    engine::GameObject* root = nullptr;
    engine::Text* headline = nullptr;
    AddDisplay("native-banner", root, headline);
    engine::GameObject* bannerDisplay = engine::GameObject::Create("BannerDisplay");
    auto* banner = AddUnit<AdNetworkNativeBanner>("native-banner", bannerDisplay, true);
    std::vector<bool> told;
    banner->RegisterEvent([&](bool visible) { told.push_back(visible); });
    ASSERT_TRUE(RunUntil([&] { return !banner->Waiting(); }));
    EXPECT_TRUE(bannerDisplay->ActiveSelf());
    EXPECT_TRUE(root->ActiveSelf());

    AdNetworkManager::Skip();
    EXPECT_FALSE(bannerDisplay->ActiveSelf());
    EXPECT_FALSE(root->ActiveSelf());
    // The listener hears false while the banner has no ad yet, true once one arrives and false
    // again from Skip.
    EXPECT_EQ(told, (std::vector<bool>{false, true, false}));
    // Ten seconds of frames give a reload time to finish, if removing ads had left one running.
    Step(600);
    EXPECT_FALSE(Ads<AdNetworkNative>::Get("native-banner").Available());
}

TEST_F(NativeAdsTest, WithoutANativeAdTheInterstitialCallsBackAtOnce) {
    // With a fill of zero no load brings an ad. It is set before the network starts, so the unit's
    // first request is affected too.
    Configure([](engine::AdNetworkSettings& settings) { settings.fill = 0.0; });
    StartNetwork();
    AddUnit<AdNetworkNative>("native-inters-2");
    engine::GameObject* shown = engine::GameObject::Create("NativeInters");
    auto* inters = AddUnit<AdNetworkNativeInters>("native-inters-2", shown, nullptr, nullptr);
    int closed = 0;
    // The callback has to run even though nothing was shown, or a caller waiting for the close
    // would never go on. No frame passes before the check.
    inters->Show([&] { ++closed; }, true);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(inters->Available());
}

}  // namespace
