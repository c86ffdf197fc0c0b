/*
 * Drives the level-up screen through simulated time, mostly by giving the player experience and
 * stepping 0.02 s frames. The tests follow one show from the first frame through confetti, badge
 * change and the moment taps count, then the close, the music dip and a second level gained
 * meanwhile. The last suite skips experience: it puts its own table on the screen and calls
 * ShowLevel to check how entries map to the four line items. Elapsed time adds up across the steps
 * of a test, so inserting a step shifts the later checks.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/ParticleEffect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ui/levelup/LevelUpWorld.h"
#include "game/utility/image/ShinyTweener.h"

namespace {

using testing_support::LevelUpWorld;

class LevelUpPopUpTest : public LevelUpWorld {};

// Experience from 0: level 1 holds 5 points, level 2 holds 8 more.
struct LevelGain {
    const char* name;
    int exp;
    // The level after the gain: 5 points just fill level 1 and give level 2, while 13 = 5 + 8 fill
    // two levels and give level 3. For the double gain only the lines of level 3 are expected, not
    // those of level 2.
    int level;
    std::vector<std::string> lines;
};

class LevelUpGainTest : public LevelUpWorld, public ::testing::WithParamInterface<LevelGain> {};

TEST_P(LevelUpGainTest, AGainOpensTheScreenOnceOnTheNewLevelWithItsUnlocks) {
    Player().AddExp(GetParam().exp);
    // Long enough for the show to finish, as the badge keeps the old level until about 1.2 s.
    Seconds(1.5);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(TimesStacked(), 1);
    EXPECT_EQ(Screen().LevelToShow(), GetParam().level);
    EXPECT_EQ(Badge(), std::to_string(GetParam().level));
    EXPECT_EQ(Lines(), GetParam().lines);

    // More experience within the same level opens nothing more.
    Player().AddExp(1);
    Seconds(0.1);
    EXPECT_EQ(TimesStacked(), 1);
    EXPECT_FLOAT_EQ(Visual().canvasGroup->Alpha(), 1.f);
}

INSTANTIATE_TEST_SUITE_P(
    Gains, LevelUpGainTest,
    ::testing::Values(LevelGain{"OneLevel", 5, 2, {"New licence: Snacks"}},
                      LevelGain{"TwoLevelsInOneGain",
                                13,
                                3,
                                {"New licence: Dairy and Breakfast", "New shelf: Tall Shelf",
                                 "New counter: Longer Counter"}}),
    [](const ::testing::TestParamInfo<LevelGain>& info) { return std::string(info.param.name); });

TEST_F(LevelUpPopUpTest, ExperienceWithoutANewLevelOpensNothing) {
    Player().AddExp(4);
    Seconds(0.5);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(Screen().GetGameObject().ActiveSelf());
}

TEST_F(LevelUpPopUpTest, TheShowTurnsTheBadgeAtOnePointTwoSecondsAndTakesTapsFromOnePointFour) {
    Player().AddExp(5);
    Tick();
    EXPECT_EQ(Badge(), "1");
    EXPECT_FALSE(Visual().canvasGroup->Interactable());

    // The Tick above was the first frame, so 38 more make 39 frames of 0.02 s. The confetti must
    // start between this point and 0.82 s.
    Seconds(0.76);  // 0.78 s in: the bar is filling
    EXPECT_EQ(Plays(LevelUpPopUpVisual::kConfettiSound), 0);
    EXPECT_FALSE(Visual().confetti->IsPlaying());
    Seconds(0.04);
    EXPECT_EQ(Plays(LevelUpPopUpVisual::kConfettiSound), 1);
    EXPECT_TRUE(Visual().confetti->IsPlaying());

    Seconds(0.36);  // 1.18 s
    EXPECT_EQ(Badge(), "1");
    // This click comes while the canvas group still refuses input. It must be lost, not kept for
    // later: no click sound follows, and the screen is still open at 1.42 s.
    ClickOk();
    Seconds(0.04);  // 1.22 s
    EXPECT_EQ(Badge(), "2");
    EXPECT_TRUE(Visual().shinyTweener->IsPlaying());
    EXPECT_FALSE(Visual().canvasGroup->Interactable());
    EXPECT_EQ(Plays(LevelUpPopUp::kClickSound), 0);

    Seconds(0.2);  // 1.42 s
    EXPECT_TRUE(Visual().canvasGroup->Interactable());
    EXPECT_TRUE(IsOpen());
    EXPECT_FLOAT_EQ(Visual().levelExp->SizeDelta().x, Visual().xEndSize);
    EXPECT_NEAR(Visual().popupContainer->LocalScale().x, 1.f, 1e-4f);
}

TEST_F(LevelUpPopUpTest, OkClosesTheScreenWithAClickAndAFade) {
    Player().AddExp(5);
    Seconds(1.5);
    ClickOk();
    EXPECT_EQ(Plays(LevelUpPopUp::kClickSound), 1);
    EXPECT_FALSE(Visual().confetti->IsPlaying());
    // The fade is bracketed: at 0.2 s the screen is still on the stack and partly transparent, and
    // by 0.42 s it is gone.
    Seconds(0.2);
    EXPECT_TRUE(IsOpen());
    EXPECT_LT(Visual().canvasGroup->Alpha(), 1.f);
    Seconds(0.22);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(TimesStacked(), 0);
    EXPECT_FALSE(Screen().GetGameObject().ActiveSelf());

    // The next level opens the same screen again, redrawn.
    LevelUpPopUp* first = &Screen();
    Player().AddExp(8);
    Seconds(1.5);
    EXPECT_EQ(&Screen(), first);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(Badge(), "3");
    EXPECT_EQ(Lines().size(), 3u);
}

TEST_F(LevelUpPopUpTest, TheTutorialCanLetThePlayerTapBeforeTheShowEnds) {
    Player().AddExp(5);
    Seconds(0.5);
    // This call is both the check and the action: it opens the screen to input at 0.5 s, well
    // before the usual 1.4 s.
    EXPECT_TRUE(Visual().ReadyToInteract());
    EXPECT_TRUE(Visual().canvasGroup->Interactable());
    ClickOk();
    EXPECT_EQ(Plays(LevelUpPopUp::kClickSound), 1);
    // Ends at 1.0 s, before the show would take taps by itself, so the close can only come from
    // the early click.
    Seconds(0.5);
    EXPECT_FALSE(IsOpen());
}

TEST_F(LevelUpPopUpTest, TheMainMusicDipsAlmostToSilenceAndComesBackByThreeSeconds) {
    const float before = MusicService().TrackVolume(0);
    ASSERT_FLOAT_EQ(before, 1.f);
    Player().AddExp(5);
    // The deepest point comes a tenth of the way in.
    float least = 1.f;
    double leastAt = 0.0;
    // Samples the first 0.5 s frame by frame. The strict comparison keeps the first frame with the
    // lowest volume, which has to be within 0.03 s of 0.3 s.
    for (int tick = 1; tick <= 25; ++tick) {
        Tick();
        if (MusicService().TrackVolume(0) < least) {
            least = MusicService().TrackVolume(0);
            leastAt = tick * kTick;
        }
    }
    EXPECT_LT(least, 0.01f);
    EXPECT_NEAR(leastAt, 0.3, 0.03);
    // Now 1.5 s in, halfway through the dip, where the volume must be between the two ends. The
    // next wait reaches 3.1 s, just past the full recovery.
    Seconds(1.);
    const float rising = MusicService().TrackVolume(0);
    EXPECT_GT(rising, 0.3f);
    EXPECT_LT(rising, 1.f);
    Seconds(1.6);
    EXPECT_FLOAT_EQ(MusicService().TrackVolume(0), 1.f);
}

TEST_F(LevelUpPopUpTest, ALevelGainedWhileTheScreenShowsRedrawsItAndStacksItOnce) {
    Player().AddExp(5);
    Seconds(0.5);
    // The show is still running here. The total of 13 gives level 3, and the screen must restart
    // on it without a second stack entry, so that the single click below empties the stack.
    Player().AddExp(8);
    Seconds(1.5);
    EXPECT_EQ(TimesStacked(), 1);
    EXPECT_EQ(Badge(), "3");
    EXPECT_EQ(Lines().size(), 3u);

    ClickOk();
    Seconds(0.5);
    EXPECT_EQ(TimesStacked(), 0);
    EXPECT_FALSE(Screen().GetGameObject().ActiveSelf());
}

// The lines drawn from a table of the test's own for level 7, on the template's four items.
struct LinesCase {
    const char* name;
    std::vector<LevelDescription> entry;
    // Per item: shown, its text, its icon shown.
    struct Item {
        bool shown;
        std::string text;
        bool icon;
    };
    std::vector<Item> items;
};

class LevelUpLinesTest : public LevelUpWorld, public ::testing::WithParamInterface<LinesCase> {};

TEST_P(LevelUpLinesTest, TheTableEntryFillsTheItemsInOrder) {
    auto table = std::make_shared<LevelUpDescription>();
    if (!GetParam().entry.empty()) {
        table->levelDescriptions.push_back({7, GetParam().entry});
    }
    // An entry for another level is present in each case, so an empty screen in NoEntry shows that
    // the look-up is by level and not by position.
    table->levelDescriptions.push_back({8, {{"solid:FF0000", "Not this level"}}});
    Screen().levelDescription = table;
    LevelUpPopUp::ShowLevel(7);
    Seconds(1.5);

    ASSERT_EQ(Screen().descriptionItems.size(), 4u);
    EXPECT_EQ(Screen().levelText->GetText(), "7");
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const DescriptionItem& item = *Screen().descriptionItems[i];
        // Items past the expected list compare with a value-initialised Item, whose shown is
        // false, so leftover template items must be hidden.
        const LinesCase::Item expected =
            i < GetParam().items.size() ? GetParam().items[i] : LinesCase::Item{};
        ASSERT_EQ(item.GetGameObject().ActiveSelf(), expected.shown);
        // A hidden item may keep old text or an old icon, so only its visibility is checked.
        if (expected.shown) {
            EXPECT_EQ(item.descriptionText->GetText(), expected.text);
            EXPECT_EQ(item.icon->GetGameObject().ActiveSelf(), expected.icon);
        }
    }
    // Holds even when item 0 is hidden, as in NoEntry: the first item is returned by position, not
    // by visibility.
    EXPECT_EQ(Screen().FirstDescription(), Screen().descriptionItems[0].Get());
}

// With five entries for four items, "e" is dropped. An entry with neither text nor sprite still
// uses up its item: item 0 stays hidden and "After" lands on item 1 instead of moving up.
INSTANTIATE_TEST_SUITE_P(
    Entries, LevelUpLinesTest,
    ::testing::Values(LinesCase{"NoEntry", {}, {}},
                      LinesCase{"MoreEntriesThanItems",
                                {{"solid:111111", "a"},
                                 {"solid:222222", "b"},
                                 {"solid:333333", "c"},
                                 {"solid:444444", "d"},
                                 {"solid:555555", "e"}},
                                {{true, "a", true}, {true, "b", true}, {true, "c", true}, {true, "d", true}}},
                      LinesCase{"TextWithoutSprite", {{"", "Only words"}}, {{true, "Only words", false}}},
                      LinesCase{"SpriteWithoutText", {{"solid:123456", ""}}, {{true, "", true}}},
                      LinesCase{"NeitherTakesItsItemHidden",
                                {{"", ""}, {"solid:123456", "After"}},
                                {{false, "", false}, {true, "After", true}}}),
    [](const ::testing::TestParamInfo<LinesCase>& info) { return std::string(info.param.name); });

}  // namespace
