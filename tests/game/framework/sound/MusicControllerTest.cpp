#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "game/framework/sound/SoundServicesWorld.h"
#include "game/framework/statics/StaticSlots.h"

namespace {

using Vantor::Dravo::Runtime::MusicController;
using Status = MusicController::TrackStatus;

constexpr const char* kMain = "music_main";    // clip 0 of the shipped list
constexpr const char* kStore = "music_store";  // clip 1
constexpr float kEps = 1e-5f;

class MusicControllerTest : public testing_support::SoundServicesWorld {
protected:
    MusicControllerTest() { Boot(); }
};

TEST_F(MusicControllerTest, FirstTrackStartsAtOnceAndTheNextCrossFadesOverCeilTicks) {
    Controller().PlayMainTrack(0, 0.f);
    EXPECT_FLOAT_EQ(Heard(kMain), 1.f) << "nothing played before, so clip 0 goes to track 0 at full volume";
    EXPECT_EQ(Controller().Status(0), Status::InUse);
    EXPECT_EQ(Controller().Status(1), Status::Available);

    Controller().PlayMainTrack(1, 3.f);  // 150 ticks at 0.02 s
    EXPECT_FLOAT_EQ(Heard(kStore), 0.f);
    EXPECT_EQ(Controller().Status(0), Status::Available);
    EXPECT_EQ(Controller().Status(1), Status::InUse);
    Tick();
    EXPECT_FLOAT_EQ(Heard(kMain), 1.f) << "the first tick sets 1 and 0";
    EXPECT_FLOAT_EQ(Heard(kStore), 0.f);
    Tick();
    EXPECT_NEAR(Heard(kStore), 1.f / 150.f, kEps);
    Tick(73);
    EXPECT_NEAR(Heard(kMain), 1.f - 74.f / 150.f, kEps) << "75 ticks: k = 74";
    EXPECT_NEAR(Heard(kStore), 74.f / 150.f, kEps);
    Tick(74);
    EXPECT_NEAR(Heard(kMain), 2.f / 150.f, kEps) << "still sounding before the last tick";
    Tick();
    EXPECT_FLOAT_EQ(Heard(kMain), -1.f) << "the completion stops the old track";
    EXPECT_FLOAT_EQ(Heard(kStore), 1.f);
}

TEST_F(MusicControllerTest, NewFadeDuringAFadeJumpsTheRunningOneToItsEndFirst) {
    Controller().PlayMainTrack(0, 0.f);
    Controller().PlayMainTrack(1, 3.f);
    Tick(30);
    Controller().PlayMainTrack(0, 3.f);
    EXPECT_FLOAT_EQ(Heard(kStore), 1.f) << "the running fade's target is settled at full volume";
    EXPECT_FLOAT_EQ(Heard(kMain), 0.f) << "clip 0 restarts on track 0, silent";
    EXPECT_EQ(Controller().Status(0), Status::InUse);

    Tick(150);
    EXPECT_FLOAT_EQ(Heard(kMain), 1.f);
    EXPECT_FLOAT_EQ(Heard(kStore), -1.f);
}

// A dip started during a fade must not make the next track change forget the fade: left running, the
// fade would stop the new music at its end.
TEST_F(MusicControllerTest, DipDuringAFadeLeavesNoFadeBehindToSilenceTheNextTrack) {
    Controller().PlayMainTrack(0, 0.f);
    Controller().PlayMainTrack(1, 3.f);
    Tick(30);
    Controller().BendMainTrack(3.f, 0.1f, 0.1f);
    Tick(10);
    Controller().PlayMainTrack(0, 3.f);

    for (int frame = 1; frame <= 150; ++frame) {
        Tick();
        ASSERT_GE(Heard(kMain), 0.f) << "the new music stopped at frame " << frame;
        ASSERT_LE(Heard(kMain), static_cast<float>(frame) / 150.f + kEps)
            << "an old transition still raises or drops track 0 at frame " << frame;
    }
    EXPECT_FLOAT_EQ(Heard(kMain), 1.f);
    EXPECT_FLOAT_EQ(Heard(kStore), -1.f);
    Tick(100);
    EXPECT_FLOAT_EQ(Heard(kMain), 1.f);
}

TEST_F(MusicControllerTest, LevelUpDipFallsToTheLeastPercentAtTheTurnAndClimbsBack) {
    Controller().PlayMainTrack(0, 0.f);
    Controller().BendMainTrack(3.f, 0.1f, 0.1f);  // N = 150, T = 15
    const float down = 99.9f / 15.f;
    const float up = 99.9f / 135.f;
    struct Point {
        int ticks;  // delivered so far; the last one was k = ticks - 1
        float volume;
    };
    int delivered = 0;
    for (const Point& p :
         {Point{1, 1.f}, Point{8, 1.f - down * 7.f / 100.f}, Point{16, 0.001f},
          Point{83, 0.001f + up * 67.f / 100.f}, Point{149, 0.001f + up * 133.f / 100.f}, Point{150, 1.f}}) {
        Tick(p.ticks - delivered);
        delivered = p.ticks;
        EXPECT_NEAR(Heard(kMain), p.volume, 1e-4f) << "after " << p.ticks << " ticks";
    }
    EXPECT_EQ(Controller().Status(0), Status::InUse) << "a dip changes no status";
    EXPECT_EQ(Controller().Status(1), Status::Available);
}

struct TurnCase {
    const char* name;
    float transitionTime;
    float bendPoint;
    int ticks;
    float lowest;
};

void PrintTo(const TurnCase& c, std::ostream* os) {
    *os << c.name;
}

class MusicControllerTurnTest : public MusicControllerTest, public ::testing::WithParamInterface<TurnCase> {};

// A turning point that truncates to tick 0 must not divide by zero into a NaN volume.
TEST_P(MusicControllerTurnTest, TurnAtTickZeroStillGivesAFiniteDip) {
    const TurnCase& c = GetParam();
    Controller().PlayMainTrack(0, 0.f);
    Controller().BendMainTrack(c.transitionTime, 0.1f, c.bendPoint);
    float lowest = 1.f;
    for (int tick = 0; tick < c.ticks; ++tick) {
        Tick();
        const float volume = MusicService().TrackVolume(0);
        ASSERT_TRUE(std::isfinite(volume)) << "tick " << tick;
        ASSERT_TRUE(std::isfinite(Heard(kMain))) << "tick " << tick;
        lowest = std::min(lowest, volume);
    }
    EXPECT_NEAR(lowest, c.lowest, 1e-4f);
    EXPECT_FLOAT_EQ(Heard(kMain), 1.f) << "back to full at the end";
}

INSTANTIATE_TEST_SUITE_P(Cases, MusicControllerTurnTest,
                         ::testing::Values(TurnCase{"BendPointZero", 3.f, 0.f, 150, 0.001f},
                                           TurnCase{"ShortDip", 0.5f, 0.03f, 25, 0.001f}),
                         [](const ::testing::TestParamInfo<TurnCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(MusicControllerTest, AlternativeTracksTakeFreeTracksFromTwoUp) {
    Controller().PlayMainTrack(0, 0.f);
    Controller().StopMainTracks();
    EXPECT_FLOAT_EQ(Heard(kMain), -1.f);
    EXPECT_EQ(Controller().Status(0), Status::Available);

    Controller().PlayImmediatelyAlternativeTrack(1, false);
    Controller().PlayImmediatelyAlternativeTrack(0, false);
    Controller().PlayImmediatelyAlternativeTrack(0, false);
    for (int track : {2, 3, 4}) {
        EXPECT_EQ(Controller().Status(track), Status::InUse) << track;
    }
    const std::size_t plays = Recorder().Plays().size();
    Controller().PlayImmediatelyAlternativeTrack(1, false);
    EXPECT_EQ(Recorder().Plays().size(), plays) << "no free track: nothing plays";

    Controller().PlayImmediatelyAlternativeTrack(0, true);
    EXPECT_EQ(Controller().Status(2), Status::InUse);
    EXPECT_EQ(Controller().Status(3), Status::Available);
    EXPECT_EQ(Controller().Status(4), Status::Available);
    EXPECT_FLOAT_EQ(Heard(kStore), -1.f) << "forced: every alternative track was stopped";
    EXPECT_EQ(Recorder().PlayingCount(), 1);
    EXPECT_FLOAT_EQ(Heard(kMain), 1.f);
}

TEST_F(MusicControllerTest, FadeEndsWithTheServices) {
    Controller().PlayMainTrack(0, 0.f);
    Controller().PlayMainTrack(1, 3.f);
    Tick(30);
    const float heard = Heard(kStore);
    framework::StaticSlots::ResetAll();  // the end of the run frees the services first
    Tick(150);
    EXPECT_FLOAT_EQ(Heard(kStore), heard) << "a fade outlived its controller";
    EXPECT_GT(Heard(kMain), 0.f);
}

TEST_F(MusicControllerTest, ClipOutsideTheListIsAnErrorThatChangesNothing) {
    Controller().PlayMainTrack(0, 0.f);
    EXPECT_THROW(Controller().PlayMainTrack(4, 3.f), std::out_of_range);
    EXPECT_EQ(Controller().Status(0), Status::InUse);
    EXPECT_FLOAT_EQ(Heard(kMain), 1.f);
}

}  // namespace
