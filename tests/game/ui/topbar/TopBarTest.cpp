/*
 * Builds the top bar over real services, tables and a restored store clock, then checks its
 * counters, energy countdown, clock, store banner, shop buttons, level display and layout. Changes
 * come in through the currencies, the save data, the game clock or published events, and are read
 * back from the texts and objects on the bar. Taps are sent to screen positions, so what covers a
 * button matters. The save data and clock record have to be set before Build, which creates the
 * clock first, then the bar, and runs one frame.
 */
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/content/ControlPanelPrefab.h"
#include "game/content/GameServiceTypes.h"
#include "game/content/ToastManagerPrefab.h"
#include "game/content/TopBarPrefab.h"
#include "game/data/SaveDataService.h"
#include "game/data/currency/Cash.h"
#include "game/data/currency/Diamond.h"
#include "game/data/currency/Energy.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/ExpLevel.h"
#include "game/framework/services/Service.h"
#include "game/ui/toast/EffectFlyAttractor.h"
#include "game/ui/toast/ToastManager.h"
#include "game/ui/topbar/IOnHighlightTopBar.h"
#include "game/ui/topbar/IOnToggleShopDecorBtn.h"
#include "game/ui/topbar/TopBarCanvasController.h"
#include "game/ui/topbar/TopBarScreens.h"
#include "game/ui/topbar/TopEnergyCurrencyUI.h"
#include "game/ui/topbar/TopExpLevelUI.h"
#include "game/ui/topbar/TopStoreStateBtn.h"
#include "game/ui/topbar/TopTimeUI.h"
#include "game/utility/UtilityUiWorld.h"
#include "game/world/clock/GameClock.h"
#include "game/world/decoration/IOnChangeStoreName.h"

namespace {

using Vantor::Dravo::Runtime::Service;

// What the plugged-in openers were asked, in order.
std::vector<std::string> opened;

// The top bar as its template builds it, at the reference size, over the shipped services and
// tables and a store clock restored from the stored record.
class TopBarTest : public testing_support::UtilityUiWorld {
protected:
    // The resolution and asset root are set and the service types registered before the services
    // start, so that tables and save data are available when Build reads them. The list of opened
    // screens is shared between tests and is emptied here.
    TopBarTest() {
        engine::Screen::SetResolution(1920, 1080);
        GetEngine().Assets().SetRoot(SHOP_ASSETS_DIR);
        RegisterGameServiceTypes();
        Service::OnAfterAssembliesLoaded();
        opened.clear();
    }

    // Writes the time and the open state to the record before the clock is created, because the
    // clock restores itself from it. The time is counted in ticks from day 0, so 12:58 on day 0 is
    // 12 hours plus 58 minutes of ticks.
    void Build(int hour = 9, int minute = 0, bool open = false, int day = 0) {
        auto& record = *Saves().GameClockSaveData;
        record.SaveGameTime(engine::DateTime(engine::TimeSpan::TicksPerDay * day +
                                             engine::TimeSpan::TicksPerHour * hour +
                                             engine::TimeSpan::TicksPerMinute * minute));
        record.SetStoreOpenState(open);
        clock = engine::GameObject::Create("GameClock")->AddComponent<GameClock>();
        // The toast manager is null unless a test built one beforehand; the bar gets it here to
        // connect the reward bursts to its icons.
        bar = BuildTopBar(nullptr, toasts);
        Step();
    }

    static SaveDataService& Saves() { return *Service::Get<SaveDataService>(); }

    static engine::GameObject& Find(const char* name) { return *engine::GameObject::Find(name); }
    template <class T>
    static T& Part(const char* name) {
        return *Find(name).GetComponent<T>();
    }
    // The first text under the named piece whose object has this name.
    static engine::Text& TextOf(const char* piece, const char* child) {
        return *Find(piece).GetTransform().Find(child)->GetGameObject().GetComponent<engine::Text>();
    }
    static std::string Shown(const char* piece, const char* child) { return TextOf(piece, child).GetText(); }

    // Clicks the middle of the piece on screen instead of calling its handler, so a canvas drawn
    // above it takes the tap.
    void Tap(const char* name) {
        Click(Find(name).GetComponent<engine::RectTransform>()->ScreenRect().Center());
        Step();
    }

    // Real seconds on both the device clock and the frame clock, four frames a second.
    void Seconds(double seconds) {
        // Four steps of 250 ms for each second. Time finer than a quarter second is cut off, so 1
        // gives four frames and 0.3 gives one.
        for (int i = 0; i < static_cast<int>(seconds * 4); ++i) {
            Clock().Advance(std::chrono::milliseconds(250));
            Step(1, 0.25);
        }
    }

    ToastManager* toasts = nullptr;
    GameClock* clock = nullptr;
    TopBarCanvasController* bar = nullptr;
};

}  // namespace

TEST_F(TopBarTest, TheCurrencyCountersDrawTheStoredAmountsAndFollowEveryChange) {
    Build();
    EXPECT_EQ(Shown(TopBarNames::Cash, "Amount"), "$100");
    EXPECT_EQ(Shown(TopBarNames::Diamond, "Amount"), std::to_string(Diamond::Value().value));
    EXPECT_EQ(Shown(TopBarNames::Energy, "Amount"), "40");

    // The amount is a change, not a new balance: 100 - 87.5 leaves 12.5, shown without a trailing
    // zero.
    Cash::UpdateManual(-87.5f);
    EXPECT_EQ(Shown(TopBarNames::Cash, "Amount"), "$12.5");
    // Adds whatever is missing to 1500, so the check of the thousands separator doesn't depend on
    // the starting balance.
    Diamond::UpdateManual(1500 - Diamond::Value().value);
    EXPECT_EQ(Shown(TopBarNames::Diamond, "Amount"), "1,500");
    Energy::UpdateManual(-5);
    EXPECT_EQ(Shown(TopBarNames::Energy, "Amount"), "35");

    // Hidden, the counters stop listening; shown again, they draw what is stored by then.
    const engine::Text& cash = TextOf(TopBarNames::Cash, "Amount");
    IOnHighlightTopBar::PublishHighlight("Shop", HighlightType::Hide, 0);
    Cash::UpdateManual(87.5f);
    // The stored cash is 100 again, but the hidden counter still holds its old text. Showing the
    // bar must therefore redraw it, since the change itself was missed.
    EXPECT_EQ(cash.GetText(), "$12.5");
    IOnHighlightTopBar::PublishReset("Shop");
    EXPECT_EQ(cash.GetText(), "$100");
}

TEST_F(TopBarTest, TheEnergyCountdownRunsOnRealSecondsAndEndsAtTheCap) {
    Energy::SetValue(39);
    // A unit of energy takes 60 s, so a stamp 59 s old leaves 1 s. One below the cap of 40, that
    // second completes the refill and ends the countdown.
    Energy::SetEstimatedTimeStamp(engine::DateTime::Now().AddSeconds(-59));
    Build();
    auto& energy = Part<TopEnergyCurrencyUI>(TopBarNames::Energy);
    EXPECT_EQ(Shown(TopBarNames::Energy, "Amount"), "39");
    EXPECT_EQ(Shown(TopBarNames::Energy, "Countdown"), "00:01");
    EXPECT_EQ(TextOf(TopBarNames::Energy, "Amount").Color(), energy.normalColor);

    // A stopped game clock does not stop the refill.
    engine::Time::SetTimeScale(0.f);
    Seconds(1);
    EXPECT_EQ(Shown(TopBarNames::Energy, "Amount"), "40");
    EXPECT_EQ(Shown(TopBarNames::Energy, "Countdown"), "");
    // Reaching the cap is enough for the overflow colour; the balance does not have to exceed it.
    EXPECT_EQ(TextOf(TopBarNames::Energy, "Amount").Color(), energy.overFlowColor);
    EXPECT_FALSE(energy.IsCountingDown());
}

TEST_F(TopBarTest, AnEnergyChangeBelowTheCapKeepsCountingFromTheStoredStamp) {
    Energy::SetValue(30);
    Energy::SetEstimatedTimeStamp(engine::DateTime::Now().AddSeconds(-20));
    Build();
    // 20 of the 60 s have passed, which leaves 40.
    EXPECT_EQ(Shown(TopBarNames::Energy, "Countdown"), "00:40");
    Seconds(5);
    EXPECT_EQ(Shown(TopBarNames::Energy, "Countdown"), "00:35");

    // Spending energy must not restart the wait: the text stays at 00:35 instead of jumping back
    // to a full minute.
    Energy::UpdateManual(-1);
    EXPECT_EQ(Shown(TopBarNames::Energy, "Amount"), "29");
    EXPECT_EQ(Shown(TopBarNames::Energy, "Countdown"), "00:35");
    // One countdown only: a second would make the text run two seconds a second.
    Seconds(2);
    EXPECT_EQ(Shown(TopBarNames::Energy, "Countdown"), "00:33");

    // 29 + 20 is 49, above the cap of 40, so there is nothing left to wait for and the text is
    // cleared.
    Energy::UpdateManual(20);
    EXPECT_EQ(Shown(TopBarNames::Energy, "Amount"), "49");
    EXPECT_EQ(Shown(TopBarNames::Energy, "Countdown"), "");
    Seconds(2);
    EXPECT_EQ(Shown(TopBarNames::Energy, "Countdown"), "");
}

TEST_F(TopBarTest, TheDayAndClockFollowTheGameClock) {
    Build(12, 58, false);
    EXPECT_EQ(Shown(TopBarNames::Time, "DayText"), "Day 0");
    EXPECT_EQ(Shown(TopBarNames::Time, "TimeText"), "12:58 PM");
    // The first tick comes with the opening, the next a second later.
    clock->StartNewDay();
    // One tick moves the clock by two game minutes, 12:58 to 01:00, which also crosses from 12 to
    // 1 on the twelve-hour face.
    EXPECT_EQ(Shown(TopBarNames::Time, "TimeText"), "01:00 PM");
    Seconds(1);
    EXPECT_EQ(Shown(TopBarNames::Time, "TimeText"), "01:02 PM");
    // Skips to 09:00 of the following day, whatever the time was.
    clock->FastForward();
    EXPECT_EQ(Shown(TopBarNames::Time, "DayText"), "Day 1");
    EXPECT_EQ(Shown(TopBarNames::Time, "TimeText"), "09:00 AM");
}

TEST(TopTimeUITest, TheClockReadsOnATwelveHourFace) {
    // The pairs hold minutes since midnight. The edge cases are hour 0, which reads 12 AM, and
    // hour 12, which reads 12 PM rather than 00 PM.
    const std::pair<int, const char*> cases[] = {{0 * 60 + 5, "12:05 AM"},   {9 * 60, "09:00 AM"},
                                                 {11 * 60 + 59, "11:59 AM"}, {12 * 60, "12:00 PM"},
                                                 {13 * 60 + 30, "01:30 PM"}, {23 * 60 + 59, "11:59 PM"}};
    for (const auto& [minutes, text] : cases) {
        EXPECT_EQ(TopTimeUI::TimeText(engine::DateTime(engine::TimeSpan::TicksPerMinute * minutes)), text);
    }
}

TEST_F(TopBarTest, TheOpenStoreBannerSlidesInWhileClosedAndOpensTheDayWhenTapped) {
    Build(10, 0, false);
    auto& state = Part<TopStoreStateBtn>(TopBarNames::StoreState);
    EXPECT_EQ(state.text->GetText(), "Open now");
    // One second is enough for the slide to end; the tap below needs the banner at its final
    // place.
    Seconds(1);
    EXPECT_NEAR(state.container->AnchoredPosition().y, state.downPosY, 1e-3f);
    EXPECT_NEAR(state.container->GetTransform().LocalScale().y, 1.f, 1e-3f);
    EXPECT_GT(state.backgroundImg->GetTransform().LocalScale().x, 1.f);  // pulsing

    Tap("Container");
    EXPECT_TRUE(clock->IsStoreOpening());
    EXPECT_EQ(state.text->GetText(), "Opening");
    Seconds(1);
    // The banner stays for a while after the opening: still there after one second, gone after
    // two. Its pulse must end too, with the background back at scale 1.
    EXPECT_TRUE(state.container->GetGameObject().ActiveSelf());
    Seconds(1);
    EXPECT_FALSE(state.container->GetGameObject().ActiveSelf());
    EXPECT_NEAR(state.container->AnchoredPosition().y, state.upPosY, 1e-3f);
    EXPECT_FLOAT_EQ(state.backgroundImg->GetTransform().LocalScale().x, 1.f);

    // Closed at 21:00, the next morning it slides in again.
    clock->SetIsStoreOpening(false);
    // Moving to the next morning brings the banner back, though it was switched off after its
    // slide out.
    clock->FastForward();
    EXPECT_EQ(state.text->GetText(), "Open now");
    EXPECT_TRUE(state.container->GetGameObject().ActiveSelf());
}

TEST_F(TopBarTest, TheBannerDoesNothingAfterTwentyFiftyNine) {
    Build(21, 0, false);
    Seconds(1);
    // At 21:00 the banner still reads "Open now", but a tap on it must leave the store closed.
    Tap("Container");
    EXPECT_FALSE(clock->IsStoreOpening());
    EXPECT_EQ(Part<TopStoreStateBtn>(TopBarNames::StoreState).text->GetText(), "Open now");
}

TEST_F(TopBarTest, AStoreLoadedOpenShowsOpeningThenTucksTheBannerAway) {
    // With the store already open in the record there is no tap and no opening event, so the
    // banner has to take its state from the clock when it is built.
    Build(10, 0, true);
    auto& state = Part<TopStoreStateBtn>(TopBarNames::StoreState);
    EXPECT_EQ(state.text->GetText(), "Opening");
    Seconds(2);
    EXPECT_FALSE(state.container->GetGameObject().ActiveSelf());
}

TEST_F(TopBarTest, ButtonsOfScreensNotInTheGameOpenNothingAndSaySo) {
    Build();
    const std::pair<const char*, const char*> cases[] = {
        {TopBarNames::Cash, "pack shop"},       {TopBarNames::Diamond, "pack shop"},
        {TopBarNames::Energy, "pack shop"},     {TopBarNames::PackShop, "pack shop"},
        {TopBarNames::OrderShop, "order shop"}, {TopBarNames::UpgradeShop, "upgrade shop"},
        {TopBarNames::Level, "upgrade shop"},   {TopBarNames::DecorShop, "decoration shop"}};
    for (const auto& [button, screen] : cases) {
        // Several buttons share a warning, so the log is emptied before each tap; otherwise the
        // one from the previous button would satisfy the check.
        Logs().Clear();
        Tap(button);
        EXPECT_TRUE(
            Logs().Contains(engine::LogLevel::Warning, std::string("the ") + screen + " is not in the game"))
            << button;
    }
}

TEST_F(TopBarTest, EachButtonOpensItsScreenOnItsTab) {
    // The openers note their argument as text, so one comparison at the end covers the order of
    // the calls as well as the tab passed to each.
    TopBarScreens::packShop = [](InAppShopTabEnum tab) {
        opened.push_back("pack " + std::to_string(static_cast<int>(tab)));
    };
    TopBarScreens::orderShop = [] { opened.emplace_back("order"); };
    TopBarScreens::upgradeShop = [](int tab) { opened.push_back("upgrade " + std::to_string(tab)); };
    TopBarScreens::decorShop = [] { opened.emplace_back("decor"); };
    Build();
    for (const char* button :
         {TopBarNames::Cash, TopBarNames::PackShop, TopBarNames::Diamond, TopBarNames::Energy,
          TopBarNames::OrderShop, TopBarNames::UpgradeShop, TopBarNames::Level, TopBarNames::DecorShop}) {
        Tap(button);
    }
    // The currency counters lead to the same shop as the pack button but on their own tabs: cash
    // 3, diamond 1, energy 2. The level display opens the upgrade shop just as its button does.
    EXPECT_EQ(opened, (std::vector<std::string>{"pack 3", "pack 0", "pack 1", "pack 2", "order", "upgrade 0",
                                                "upgrade 0", "decor"}));
}

TEST_F(TopBarTest, ExperienceCrossingTwoLevelsShowsTheLevelUpScreenOnceForTheLastLevel) {
    TopBarScreens::levelUp = [](int level) { opened.push_back("level " + std::to_string(level)); };
    Build();
    const auto& rows = Database::Get<ExpLevel>()->Collection;
    ASSERT_GE(rows.size(), 3u);
    auto& level = Part<TopExpLevelUI>(TopBarNames::Level);
    EXPECT_EQ(level.levelText->GetText(), "Lvl. 1");
    EXPECT_FLOAT_EQ(level.expSlider->Value(), 0.f);
    EXPECT_TRUE(opened.empty());

    // The first two rows hold what levels 1 and 2 need. Their sum plus 1 ends in level 3 with 1
    // point over, so the slider shows 1 divided by the third row's need.
    Saves().PlayerSaveData->AddExp(rows[0].Exp + rows[1].Exp + 1);
    EXPECT_EQ(level.levelText->GetText(), "Lvl. 3");
    EXPECT_FLOAT_EQ(level.expSlider->Value(), 1.f / static_cast<float>(rows[2].Exp));
    // Two levels were gained in one step, yet there is one call, with the final level.
    EXPECT_EQ(opened, std::vector<std::string>{"level 3"});

    Saves().PlayerSaveData->AddExp(1);
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(TopBarTest, ShopsLiftTheRightSideAboveThemAndEachResetRestoresItsOwnLook) {
    Build();
    engine::Canvas& all = *bar->allCanvas;
    engine::Canvas& right = *bar->rightCanvas;
    // A full-screen shop at sorting order 20 takes every tap until the currencies are lifted.
    auto* shop = MakeCanvas("Shop", 20);
    auto* cover = engine::GameObject::Create("Cover", &shop->GetTransform());
    auto* coverRect = cover->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with no extra size stretch the cover over the whole screen, and
    // its image is what catches the taps.
    coverRect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    coverRect->SetSizeDelta({0.f, 0.f});
    cover->AddComponent<engine::Image>();
    Step();
    Logs().Clear();
    Tap(TopBarNames::Cash);
    EXPECT_FALSE(Logs().Contains("pack shop"));

    IOnHighlightTopBar::PublishHighlight("NormalShopPopUp", HighlightType::RightSideOnly, 20);
    EXPECT_TRUE(right.OverrideSorting());
    // The lifted side goes one above the order it was given: 20 becomes 21, just over the shop.
    EXPECT_EQ(right.SortingOrder(), 21);
    EXPECT_FALSE(all.OverrideSorting());
    Tap(TopBarNames::Cash);
    EXPECT_TRUE(Logs().Contains("pack shop"));
    Logs().Clear();
    Tap(TopBarNames::OrderShop);  // the left side stays under the shop
    EXPECT_FALSE(Logs().Contains("order shop"));

    // The pack shop opened from the order shop, then closed, then the order shop closed.
    IOnHighlightTopBar::PublishHighlight("InAppShopPopUp", HighlightType::RightSideOnly, 30);
    // Sent twice on purpose. The look saved under this name has to remain the one from before the
    // first call; saving again would store 31, and the reset below could not return to 21.
    IOnHighlightTopBar::PublishHighlight("InAppShopPopUp", HighlightType::RightSideOnly, 30);
    EXPECT_EQ(right.SortingOrder(), 31);
    IOnHighlightTopBar::PublishReset("InAppShopPopUp");
    EXPECT_TRUE(right.OverrideSorting());
    EXPECT_EQ(right.SortingOrder(), 21);
    IOnHighlightTopBar::PublishReset("NormalShopPopUp");
    // The last reset brings back the original look, and no saved state is left behind.
    EXPECT_FALSE(right.OverrideSorting());
    EXPECT_TRUE(bar->cachedState.empty());

    // This type lifts the canvas of the whole bar instead of the right side.
    IOnHighlightTopBar::PublishHighlight("Tutorial", HighlightType::All, 40);
    EXPECT_TRUE(all.OverrideSorting());
    EXPECT_EQ(all.SortingOrder(), 41);
    IOnHighlightTopBar::PublishReset("Tutorial");
    EXPECT_FALSE(all.OverrideSorting());
}

TEST_F(TopBarTest, TheDecorationShopHidesTheBarAndAResetWithoutASavedLookShowsIt) {
    Build();
    IOnHighlightTopBar::PublishHighlight("DecorShopPopUp", HighlightType::Hide, 0);
    EXPECT_FALSE(bar->GetGameObject().ActiveSelf());
    IOnHighlightTopBar::PublishReset("DecorShopPopUp");
    EXPECT_TRUE(bar->GetGameObject().ActiveSelf());

    IOnHighlightTopBar::PublishHighlight("DecorShopPopUp", HighlightType::Hide, 0);
    // No look was saved under this name, so the reset falls back to the plain state: bar visible
    // and no sorting override on either canvas.
    IOnHighlightTopBar::PublishReset("SomethingElse");
    EXPECT_TRUE(bar->GetGameObject().ActiveSelf());
    EXPECT_FALSE(bar->allCanvas->OverrideSorting());
    EXPECT_FALSE(bar->rightCanvas->OverrideSorting());
}

TEST_F(TopBarTest, TheDecorationButtonHearsItsToggleWhileHidden) {
    Build();
    // The reference is taken while the button is active and used after it is switched off.
    engine::GameObject& button = Find(TopBarNames::DecorShop);
    IOnToggleShopDecorBtn::Publish(false);
    EXPECT_FALSE(button.ActiveSelf());
    // The event has to reach an inactive button, so its subscription must outlast being hidden,
    // unlike that of the currency counters.
    IOnToggleShopDecorBtn::Publish(true);
    EXPECT_TRUE(button.ActiveSelf());
}

TEST_F(TopBarTest, AStoreNameWithMarkupIsShownAsTyped) {
    const std::string typed = "<color=#ff0000>Bob</color>'s <b>Shop</b> <sprite=0>";
    Saves().PlayerSaveData->SetStoreName(typed);
    Build();
    engine::Text& name = TextOf(TopBarNames::Level, "StoreName");
    EXPECT_EQ(name.GetText(), typed);
    // A single span holding the whole string shows that the tags were not parsed; markup would
    // have split the text or dropped the tags.
    ASSERT_EQ(name.Spans().size(), 1u);
    EXPECT_EQ(name.Spans().front().text, typed);

    // A rename during play arrives as a message instead of through the save data, and it must be
    // shown just as literally.
    Fennick::Soft::Message::Use<std::string>()
        .Event(IOnChangeStoreName::ChangeStoreName)
        .Execute<IOnChangeStoreName>([](IOnChangeStoreName& sign) { sign.OnChanged("<i>New</i>"); });
    EXPECT_EQ(name.GetText(), "<i>New</i>");
    EXPECT_EQ(name.Spans().front().text, "<i>New</i>");
}

TEST_F(TopBarTest, RewardBurstsFlyToTheirIconsOnTheBar) {
    // Built before the bar, because Build hands it on and the attractors get their targets from
    // the bar.
    toasts = BuildToastManager();
    Build();
    for (const auto& attractor : toasts->flyItems) {
        ASSERT_TRUE(attractor->dedicatedTarget) << static_cast<int>(attractor->EffectFlyType());
    }
    // An attractor moves to its icon a frame after it starts, so the positions are compared after
    // further frames.
    Step(2);
    for (const auto& attractor : toasts->flyItems) {
        const glm::vec3 icon = attractor->dedicatedTarget->GetTransform().Position();
        EXPECT_LT(glm::length(attractor->GetTransform().Position() - icon), 1e-3f)
            << static_cast<int>(attractor->EffectFlyType());
    }
}

// The bar keeps clear of the action buttons at both reference sizes.
TEST_F(TopBarTest, TheBarNeverCoversAnActionButton) {
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{1280, 720}}) {
        // The size is set before anything is built, so both layouts are made for it.
        engine::Screen::SetResolution(width, height);
        BuildControlPanel();
        Build();
        std::vector<engine::UiRect> pieces;
        for (const char* name : {TopBarNames::Cash, TopBarNames::Diamond, TopBarNames::Energy,
                                 TopBarNames::Level, TopBarNames::Time, TopBarNames::PackShop,
                                 TopBarNames::OrderShop, TopBarNames::UpgradeShop, TopBarNames::DecorShop}) {
            pieces.push_back(Find(name).GetComponent<engine::RectTransform>()->ScreenRect());
        }
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const engine::UiRect& a = pieces[i];
            EXPECT_GE(a.x, 0.f);
            EXPECT_LE(a.XMax(), static_cast<float>(width));
            // Starting at i + 1 compares each pair once and no piece with itself.
            for (std::size_t j = i + 1; j < pieces.size(); ++j) {
                const engine::UiRect& b = pieces[j];
                // Two rectangles are apart if one ends before the other begins on either axis.
                // Shared edges count as apart: a piece ending at x = 100 may sit next to one
                // starting at 100.
                const bool apart = a.XMax() <= b.x || b.XMax() <= a.x || a.YMax() <= b.y || b.YMax() <= a.y;
                EXPECT_TRUE(apart) << i << " overlaps " << j << " at " << width;
            }
        }
        engine::GameObject* panel = engine::GameObject::Find(ControlPanelNames::Panel);
        for (engine::Transform* group : panel->GetTransform().Children()) {
            const engine::UiRect button =
                group->GetGameObject().GetComponent<engine::RectTransform>()->ScreenRect();
            for (const engine::UiRect& piece : pieces) {
                EXPECT_TRUE(piece.YMax() <= button.y || button.YMax() <= piece.y ||
                            piece.XMax() <= button.x || button.XMax() <= piece.x)
                    << group->GetGameObject().Name() << " at " << width;
            }
        }
        // The roots are removed at once, because the next pass builds objects with the same names
        // and the lookups by name could otherwise return those of the first size.
        for (engine::GameObject* root :
             {engine::GameObject::Find(ControlPanelNames::Canvas),
              engine::GameObject::Find(TopBarNames::Canvas), &clock->GetGameObject()}) {
            engine::Object::DestroyImmediate(root);
        }
    }
}
