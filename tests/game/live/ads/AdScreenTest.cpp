#include <gtest/gtest.h>

#include "AdsTestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/live/ads/AdNetworkInters.h"
#include "game/live/ads/AdNetworkRewarded.h"
#include "game/live/ads/AdScreen.h"

namespace {

class AdScreenTest : public testing_support::AdsTestWorld {
protected:
    void SetUp() override {
        screen = AdScreen::Create();
        StartNetwork();
        rewarded = AddUnit<AdNetworkRewarded>("reward");
        ASSERT_TRUE(RunUntil([this] { return rewarded->Ready(); }));
        rewarded->Show([this] { ++failed; }, [this] { ++paid; });
    }

    AdScreen* screen = nullptr;
    AdNetworkRewarded* rewarded = nullptr;
    int failed = 0;
    int paid = 0;
};

TEST_F(AdScreenTest, ARewardedAdWatchedToItsEndPaysAndLeavesTheScreen) {
    ASSERT_TRUE(screen->Showing());
    EXPECT_EQ(screen->Countdown().GetText(), "Reward in 5 s");
    Step(60 * 3);
    EXPECT_EQ(screen->Countdown().GetText(), "Reward in 2 s");
    EXPECT_EQ(paid, 0);
    Step(60 * 2 + 2);
    EXPECT_FALSE(screen->Showing());
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(failed, 0);
}

TEST_F(AdScreenTest, TheCloseButtonLeavesTheAdEarlyWithoutAReward) {
    Step(60 * 2);
    screen->CloseButton().onClick.Invoke();
    EXPECT_FALSE(screen->Showing());
    Step(60 * 10);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(failed, 0);
    // The next ad is loaded for the next request.
    EXPECT_TRUE(rewarded->Ready());
}

TEST_F(AdScreenTest, AnInterstitialRunsItsCallbackOnlyOnceTheViewerLeavesIt) {
    screen->CloseButton().onClick.Invoke();
    AdNetworkInters* inters = AddUnit<AdNetworkInters>("inters");
    ASSERT_TRUE(RunUntil([&] { return inters->Available(); }));
    int closed = 0;
    inters->Show([&] { ++closed; }, true);
    EXPECT_EQ(screen->Countdown().GetText(), "Ends in 5 s");
    Step(60);
    EXPECT_EQ(closed, 0);
    screen->CloseButton().onClick.Invoke();
    EXPECT_EQ(closed, 1);
}

}  // namespace
