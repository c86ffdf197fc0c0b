/*
 * Opens the screens offered when energy or diamonds run short and checks their texts, purchases,
 * ad rewards and place on the popup stack. A shortage call opens a screen, taps on its buttons
 * change the balances, and the results are read from the currencies, the recorded toasts and the
 * top of the stack. How ads behave is switched during a test, so the order of those switches and
 * of the waits for a loaded ad matters.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/live/packs/Packs.h"
#include "game/live/packs/PacksWorld.h"
#include "game/ui/popups/Popups.h"
#include "game/ui/suggestsupply/OutOfDiamondPopUp.h"
#include "game/ui/suggestsupply/OutOfEnergyPopUp.h"
#include "game/ui/suggestsupply/SupplyShortage.h"

namespace {

using Entry = testing_support::ToastRecorder::Entry;

// The top-up screens as the store opens them; the energy pack they offer gives 20 for 10 diamonds.
class OutOfSupplyPopUpTest : public testing_support::PacksWorld {
protected:
    // Raises the shortage with a message, then runs 30 frames so the screen is open before a test
    // taps on it.
    OutOfEnergyPopUp& OpenEnergy() {
        EXPECT_TRUE(SupplyShortage::ShowOutOfEnergy("Not enough energy!"));
        Step(30);
        return *Popups::outofenergypopup.Popup();
    }
    void Tap(const engine::Ref<engine::Button>& button) {
        button->onClick.Invoke();
        Step(3);
    }
    // A shown ad is used up, so the next one has to load before it can be tapped. The ASSERT
    // leaves this helper alone on failure; the calling test carries on, already marked as failed.
    void NextAdReady() {
        ASSERT_TRUE(RunUntil([this] { return reward->Ready(); }));
    }
};

TEST_F(OutOfSupplyPopUpTest, AnEnergyShortageShowsItsToastAndOpensTheScreenOnce) {
    OutOfEnergyPopUp& screen = OpenEnergy();
    EXPECT_EQ(toasts->toasts, (std::vector<Entry>{{'e', "Not enough energy!"}}));
    EXPECT_EQ(Top(), &screen);
    EXPECT_EQ(screen.diamondValueText->GetText(), "+20");
    EXPECT_EQ(screen.diamondCostText->GetText(), "<sprite=0>10");
    EXPECT_EQ(screen.adsValueText->GetText(), "+10");

    // A second shortage while it is open keeps it stacked once; one close empties the stack.
    EXPECT_TRUE(SupplyShortage::ShowOutOfEnergy());
    Step(30);
    // Had the second shortage stacked the screen again, it would still be on top after this single
    // close.
    Tap(screen.closeBtn);
    Step(30);
    EXPECT_EQ(Top(), nullptr);
    EXPECT_FALSE(screen.GetGameObject().ActiveSelf());
}

TEST_F(OutOfSupplyPopUpTest, TheEnergyPackIsBoughtWithDiamondsAndAShortageOpensTheDiamondScreenOnTop) {
    OutOfEnergyPopUp& screen = OpenEnergy();
    const Energy before = Energy::Value();
    Diamond::SetValue(10);  // exactly the price
    Tap(screen.buyWithDiamondBtn);
    EXPECT_EQ(Diamond::Value(), 0);
    EXPECT_EQ(Energy::Value(), before + 20);
    EXPECT_EQ(Top(), &screen);  // stays open after a top-up

    // The balance is 0 now, so the same tap buys nothing and leads to the diamond screen, with the
    // energy screen still active beneath it.
    Tap(screen.buyWithDiamondBtn);
    Step(30);
    EXPECT_EQ(toasts->toasts.back(), (Entry{'e', "Not enough diamond!"}));
    EXPECT_EQ(Energy::Value(), before + 20);
    EXPECT_EQ(Top(), Popups::outofdiamondpopup.Popup());
    EXPECT_TRUE(screen.GetGameObject().ActiveSelf());
}

TEST_F(OutOfSupplyPopUpTest, EveryAdWatchedToTheEndGivesTenEnergyAboveTheCapAndOneClosedEarlyNothing) {
    OutOfEnergyPopUp& screen = OpenEnergy();
    const Energy before = Energy::Value();
    ASSERT_GE(before, Energy::Default);
    Tap(screen.buyWithAdsBtn);
    EXPECT_EQ(Energy::Value(), before + 10);
    NextAdReady();
    Tap(screen.buyWithAdsBtn);
    EXPECT_EQ(Energy::Value(), before + 20);

    AdsCloseEarly(true);
    NextAdReady();
    // Loading is cut off after the ad is ready; earlier, there would be no ad to close early. That
    // ad is spent without a reward, so the tap further down finds none and shows the toast.
    AdsFill(0.0);  // nothing loads after it
    Tap(screen.buyWithAdsBtn);
    Step(60);
    EXPECT_EQ(Energy::Value(), before + 20);
    EXPECT_EQ(Top(), &screen);

    Tap(screen.buyWithAdsBtn);
    ASSERT_FALSE(toasts->toasts.empty());
    EXPECT_EQ(toasts->toasts.back(), (Entry{'e', "No Ads available!"}));
    EXPECT_EQ(Energy::Value(), before + 20);
}

TEST_F(OutOfSupplyPopUpTest, WithoutItsEnergyPackRowTheDiamondOfferIsHiddenAndInert) {
    UseTables({}, {});
    OutOfEnergyPopUp& screen = OpenEnergy();
    EXPECT_FALSE(screen.diamondOffer->ActiveSelf());
    // The tap calls the handler even though the offer is hidden, so the handler itself has to do
    // nothing: the 1000 diamonds stay.
    Tap(screen.buyWithDiamondBtn);
    EXPECT_EQ(Diamond::Value(), 1000);
    EXPECT_EQ(Top(), &screen);
}

TEST_F(OutOfSupplyPopUpTest, TheDiamondScreenGrantsItsPackOnEveryTapAndDiamondsForAnAd) {
    ASSERT_TRUE(SupplyShortage::ShowOutOfDiamond());
    Step(30);
    OutOfDiamondPopUp& screen = *Popups::outofdiamondpopup.Popup();
    EXPECT_TRUE(toasts->toasts.empty());
    EXPECT_EQ(screen.diamondValueText->GetText(), "+100");
    EXPECT_EQ(screen.diamondCostText->GetText(), Packs::PriceLabel(PackType::DiamondPack1));
    Tap(screen.buyWithDiamondBtn);
    Tap(screen.buyWithDiamondBtn);
    // Two packs of 100 on top of the starting 1000; the ad then adds 10.
    EXPECT_EQ(Diamond::Value(), 1200);
    Tap(screen.buyWithAdsBtn);
    EXPECT_EQ(Diamond::Value(), 1210);
    EXPECT_EQ(Top(), &screen);
    EXPECT_EQ(sound.Count("sfx_ui_click"), 3);
}

}  // namespace
