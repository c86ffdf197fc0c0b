/*
 * Drives the price screen of a single product: the slider and its plus and minus buttons, saving
 * for energy, saving by a watched ad, and closing. The fixture installs its own tables, replaces
 * the interstitial call with a counter and opens the screen on a fixed set of tiers. Each test
 * then moves the slider in cents and checks the texts, the saved price, the energy and whether the
 * screen is still shown. Unlike the price list, this screen closes after a successful save.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/SaveDataService.h"
#include "game/data/tables/Item.h"
#include "game/framework/services/Service.h"
#include "game/live/packs/PacksWorld.h"
#include "game/ui/popups/Popups.h"
#include "game/ui/popups/ScreenAds.h"
#include "game/ui/pricetag/PriceSetter.h"
#include "game/ui/pricetag/PriceTagPopUp.h"
#include "game/ui/pricetag/SetPriceTagBtn.h"
#include "game/ui/suggestsupply/OutOfEnergyPopUp.h"
#include "game/world/interact/PriceTagScreens.h"

namespace {

using Entry = testing_support::ToastRecorder::Entry;

// Kept outside the fixture because the ScreenAds hook is static and can outlive a fixture object;
// the constructor sets it back to zero for each test.
int interstitials = 0;

// The price tag of one product (bought at 1.20, sold at 2.50 on the market) over tiers from half to
// one and a half times the market price; the screen opens as the stocking road opens it.
class PriceTagPopUpTest : public testing_support::PacksWorld {
protected:
    static constexpr int kProduct = 3;

    PriceTagPopUpTest() {
        auto items = std::make_shared<Item>();
        items->Collection = {{.ID = kProduct,
                              .Name = "Gummy Bears",
                              .UnitBoughtPrice = 1.2f,
                              .MarketPrice = 2.5f,
                              .ShopIcon = "initials:Gummy Bears"},
                             {.ID = 4, .Name = "Cola", .UnitBoughtPrice = 0.8f, .MarketPrice = 1.5f}};
        auto energy = std::make_shared<ShopEnergyPack>();
        energy->Collection = {{.ID = 1, .Value = 20, .Price = 10}};
        Vantor::Dravo::Runtime::Service::Get<DataService>()->Storage =
            std::make_shared<DataStorage>(std::vector<std::shared_ptr<ISheetData<>>>{items, energy});
        interstitials = 0;
        ScreenAds::ShowInterAds = [] { ++interstitials; };
        Energy::SetValue(10);
    }

    // The tiers are put in place before the show call, which sets up the slider from them. It
    // expects the show to succeed, so a test of a missing product must call ShowPriceTag itself.
    PriceTagPopUp& Open(int product = kProduct) {
        screen = Popups::pricetagpopup.Popup();
        auto tiers = std::make_shared<PriceTagInfoSO>();
        tiers->priceTagInfos = {{0.5f, 0}, {1.f, 0}, {1.2f, 2}, {1.5f, 5}};
        screen->priceSetter->priceTagInfoSO = tiers;
        EXPECT_TRUE(PriceTagScreens::ShowPriceTag(product));
        Step(30);
        return *screen;
    }
    PriceSetter& Setter() const { return *screen->priceSetter; }
    engine::Slider& Slider() const { return *Setter().slider; }
    void Tap(const engine::Ref<engine::Button>& button) {
        button->onClick.Invoke();
        Step(3);
    }
    // Releases before time moves on, so a press counts as one step and the repeat of a held button
    // never starts.
    void Press(const engine::Ref<SetPriceTagBtn>& button) {
        button->Press();
        button->Release();
        Step();
    }
    static bool Saved(int product, float& price) {
        return Vantor::Dravo::Runtime::Service::Get<SaveDataService>()->ItemPriceData->TryGetItemPrice(
            product, price);
    }
    bool Shown() const { return screen->GetGameObject().ActiveSelf(); }
    std::string EnergyCost() const { return screen->energyCostText->GetText(); }

    PriceTagPopUp* screen = nullptr;
};

TEST_F(PriceTagPopUpTest, TheSliderSpansTheTiersInCentsAndEachPositionShowsItsPriceProfitAndTier) {
    Open();
    EXPECT_EQ(Top(), screen);
    EXPECT_EQ(screen->itemNameText->GetText(), "Gummy Bears");
    // The ends are the first and last tier times the market price in cents: 0.5 x 250 = 125 and
    // 1.5 x 250 = 375.
    EXPECT_EQ(Setter().minValue, 125);
    EXPECT_EQ(Setter().maxValue, 375);
    EXPECT_EQ(Slider().Value(), 250.f);
    EXPECT_EQ(screen->profitText->GetText(), "Profit: $1.30");
    EXPECT_EQ(EnergyCost(), "0 <sprite=0>");

    struct Move {
        float to;
        const char* price;
        const char* profit;
        const char* cost;
    };
    // The tier changes one cent past its edge: 251 / 250 = 1.004 already costs 2, 300 / 250 = 1.2
    // still does, and 301 / 250 = 1.204 costs 5. The last two moves lie outside the range and stop
    // at 375 and 125. Profit is the price less the 1.20 paid, so $1.25 leaves $0.05.
    for (const Move& move : {Move{125, "$1.25", "Profit: $0.05", "0 <sprite=0>"},
                             Move{251, "$2.51", "Profit: $1.31", "2 <sprite=0>"},
                             Move{300, "$3.00", "Profit: $1.80", "2 <sprite=0>"},
                             Move{301, "$3.01", "Profit: $1.81", "5 <sprite=0>"},
                             Move{900, "$3.75", "Profit: $2.55", "5 <sprite=0>"},
                             Move{100, "$1.25", "Profit: $0.05", "0 <sprite=0>"}}) {
        Slider().SetValue(move.to);
        Step();
        EXPECT_EQ(screen->priceText->GetText(), move.price) << move.to;
        EXPECT_EQ(screen->profitText->GetText(), move.profit) << move.to;
        EXPECT_EQ(EnergyCost(), move.cost) << move.to;
    }
}

TEST_F(PriceTagPopUpTest, PlusAndMinusStepOneCentAndStopAtTheEnds) {
    Open();
    std::vector<float> moves;
    Setter().AddListener([&moves](float value) { moves.push_back(value); });
    Press(Setter().setPriceTagPlusBtn);
    Press(Setter().setPriceTagMinusBtn);
    Press(Setter().setPriceTagMinusBtn);
    EXPECT_EQ(moves, (std::vector<float>{251.f, 250.f, 249.f}));

    Slider().SetValue(375.f);
    Press(Setter().setPriceTagPlusBtn);
    Slider().SetValue(125.f);
    Press(Setter().setPriceTagMinusBtn);
    // Only the two SetValue calls add entries here. A press at either end leaves the value as it
    // is, so the listeners hear nothing.
    EXPECT_EQ(moves, (std::vector<float>{251.f, 250.f, 249.f, 375.f, 125.f}));
    EXPECT_EQ(Setter().currentValue, 125);
}

TEST_F(PriceTagPopUpTest, HoldingPlusStepsAtOnceThenAfterOneSecondAndAtHalvingIntervalsDownToAFifth) {
    Open();
    std::vector<double> at;
    const double pressed = engine::Time::FixedTime();
    Setter().AddListener([&at, pressed](float) { at.push_back(engine::Time::FixedTime() - pressed); });
    Setter().setPriceTagPlusBtn->Press();
    // Stops after the step due at 2.15 s and before the next one at 2.35 s, so the count does not
    // hang on a single frame.
    while (engine::Time::FixedTime() - pressed < 2.3) {
        Step();
    }
    Setter().setPriceTagPlusBtn->Release();
    // Steps on after the release; a repeat that kept running would add entries and fail the size
    // check.
    Step(120);
    // The waits are 1, 0.5 and 0.25 s; the next half would be 0.125 s, but the wait does not go
    // below 0.2 s, which gives 1.95 and 2.15.
    const std::vector<double> expected{0.0, 1.0, 1.5, 1.75, 1.95, 2.15};
    ASSERT_EQ(at.size(), expected.size());
    for (std::size_t i = 1; i < at.size(); ++i) {
        EXPECT_NEAR(at[i], expected[i], engine::Time::FixedDeltaTime() * 1.5) << i << ": " << at[i];
    }
    // Six steps of one cent from 250.
    EXPECT_EQ(Setter().currentValue, 256);
}

TEST_F(PriceTagPopUpTest, SavingWithEnergyChargesTheTierOnceSavesThePriceAndAsksForAnInterstitial) {
    Open();
    Slider().SetValue(300.f);  // the tier costing 2
    Step();
    Tap(screen->changeBtn);
    // 3.00 / 2.50 = 1.2 costs 2, taken once from 10.
    EXPECT_EQ(Energy::Value(), 8);
    float price = 0.f;
    ASSERT_TRUE(Saved(kProduct, price));
    EXPECT_FLOAT_EQ(price, 3.f);
    EXPECT_EQ(interstitials, 1);
    Step(30);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(sound.Count("set_price_complete"), 1);

    // Each opening starts again at the market price, which is saved for nothing.
    Open();
    EXPECT_EQ(Slider().Value(), 250.f);
    Tap(screen->changeBtn);
    EXPECT_EQ(Energy::Value(), 8);
    ASSERT_TRUE(Saved(kProduct, price));
    EXPECT_FLOAT_EQ(price, 2.5f);
}

TEST_F(PriceTagPopUpTest, AnEnergyShortageOpensTheOutOfEnergyScreenAndChangesNothing) {
    Energy::SetValue(4);
    Open();
    Slider().SetValue(375.f);  // the tier costing 5
    Step();
    Tap(screen->changeBtn);
    Step(30);
    EXPECT_EQ(toasts->toasts, (std::vector<Entry>{{'e', "You do not have enough energy!"}}));
    EXPECT_EQ(Top(), Popups::outofenergypopup.Popup());
    EXPECT_EQ(Energy::Value(), 4);
    float price = 0.f;
    EXPECT_FALSE(Saved(kProduct, price));
    // The price screen stays active underneath the out-of-energy screen, so the player can come
    // back to it.
    EXPECT_TRUE(Shown());
    EXPECT_EQ(interstitials, 0);
}

TEST_F(PriceTagPopUpTest, AnAdWatchedToTheEndSavesTwiceTheMarketPriceWhateverTheSliderShows) {
    Open();
    Slider().SetValue(125.f);
    Step();
    Tap(screen->changeWithRewardBtn);
    float price = 0.f;
    ASSERT_TRUE(Saved(kProduct, price));
    // 2 x 2.50 = 5.00, which is beyond the slider's own end of 3.75. The ad takes the place of the
    // energy cost, so all 10 remain, and no interstitial follows it.
    EXPECT_FLOAT_EQ(price, 5.f);
    EXPECT_EQ(Energy::Value(), 10);
    Step(30);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(interstitials, 0);
}

TEST_F(PriceTagPopUpTest, AnAdClosedEarlyOrMissingSavesNothingAndTheScreenStays) {
    Open();
    AdsCloseEarly(true);
    Tap(screen->changeWithRewardBtn);
    Step(60);
    float price = 0.f;
    EXPECT_FALSE(Saved(kProduct, price));
    EXPECT_TRUE(Shown());
    // Closing an ad early is the player's own choice and gives no message, unlike having no ad to
    // show.
    EXPECT_TRUE(toasts->toasts.empty());

    // The next ad must be loaded before the fill is set to zero. The first tap then uses up that
    // ad, which also closes early, and the second tap finds none and brings up the message.
    ASSERT_TRUE(RunUntil([this] { return reward->Ready(); }));
    AdsFill(0.0);
    Tap(screen->changeWithRewardBtn);  // the ad loaded before is still shown
    Step(60);
    Tap(screen->changeWithRewardBtn);
    EXPECT_EQ(toasts->toasts.back(), (Entry{'e', "No Ads available!"}));
    EXPECT_FALSE(Saved(kProduct, price));
    EXPECT_TRUE(Shown());
}

TEST_F(PriceTagPopUpTest, ClosingAsksForAnInterstitialAndKeepsTheMarketPrice) {
    Open();
    Slider().SetValue(300.f);
    Step();
    // The slider stands at 3.00 when the screen closes, yet nothing is saved or charged: a move
    // only counts once a save button is tapped.
    Tap(screen->closeBtn);
    Step(30);
    EXPECT_EQ(interstitials, 1);
    EXPECT_FALSE(Shown());
    float price = 0.f;
    EXPECT_FALSE(Saved(kProduct, price));
    EXPECT_EQ(Energy::Value(), 10);
}

TEST_F(PriceTagPopUpTest, AProductTheTableLacksOpensNoScreen) {
    // Called directly, as Open expects the screen to show. The screen pointer stays null here, so
    // the helpers that read it cannot be used.
    EXPECT_FALSE(PriceTagScreens::ShowPriceTag(99));
    Step(30);
    EXPECT_EQ(Top(), nullptr);
}

}  // namespace
