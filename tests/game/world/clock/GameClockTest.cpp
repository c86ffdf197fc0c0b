/*
 * Checks the in-game clock: how it ticks through an open day, announces changes, stores its state
 * and picks it up again. The clock starts from the saved record, so a test that needs another time
 * or open flag writes them before creating the clock. Frames are then stepped in real seconds,
 * where one second of an open day is one tick of two game minutes. Listeners write strings into
 * one shared list, which lets a test compare the order of announcements as well as their content.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Engine.h"
#include "game/GameTestWorld.h"
#include "game/content/GameServiceTypes.h"
#include "game/data/GameConst.h"
#include "game/data/SaveDataService.h"
#include "game/framework/services/Container.h"
#include "game/framework/services/Service.h"
#include "game/world/clock/GameClock.h"
#include "game/world/clock/IClockLiveServices.h"

namespace {

using engine::DateTime;

// Builds a time counted from tick zero, so At(2, 15, 40) is two full days plus 15:40, and Text()
// shows it as "2 15:40".
DateTime At(int day, int hour, int minute = 0) {
    return DateTime(engine::TimeSpan::TicksPerDay * day + engine::TimeSpan::TicksPerHour * hour +
                    engine::TimeSpan::TicksPerMinute * minute);
}

// Hours and minutes are not padded: nine o'clock on day zero reads "0 9:0".
std::string Text(DateTime time) {
    return std::to_string(GameClock::GetDayPast(time, GameClockSaveData::StartCountDateTime)) + " " +
           std::to_string(time.Hour()) + ":" + std::to_string(time.Minute());
}

// Records each call as one string, with its arguments if it has them, in call order, so a test can
// compare the whole list or just the last entry.
class LiveServicesDouble : public IClockLiveServices {
public:
    void CheckFirstOpen() override { calls.push_back("CheckFirstOpen"); }
    void ResetAutoInterCooldown() override { calls.push_back("ResetAutoInterCooldown"); }
    void SendGameplayStart(int levelId, int boosterCount) override {
        calls.push_back("gameplay_start " + std::to_string(levelId) + " " + std::to_string(boosterCount));
    }
    std::vector<std::string> calls;
};

// The shipped services booted, the live side played by a double; the clock is made by each test
// after it has set the stored record.
class GameClockTest : public testing_support::GameTestWorld {
protected:
    // The service types are registered before the services boot. The double is set before a test
    // makes its clock, since the clock calls CheckFirstOpen without being asked.
    GameClockTest() {
        GetEngine().Assets().SetRoot(SHOP_ASSETS_DIR);
        RegisterGameServiceTypes();
        Vantor::Dravo::Runtime::Service::OnAfterAssembliesLoaded();
        Vantor::Dravo::Runtime::Container<IClockLiveServices>::Impl = &live;
    }

    GameClockSaveData& Record() {
        return *Vantor::Dravo::Runtime::Service::Get<SaveDataService>()->GameClockSaveData;
    }

    // Listeners are added once the component exists, so anything announced during its creation
    // does not reach events.
    GameClock& MakeClock() {
        clock = engine::GameObject::Create("GameClock")->AddComponent<GameClock>();
        clock->AddTimeChangedListener(this, [this](const DateTime& time) { events.push_back(Text(time)); });
        clock->AddTimeShiftListener(this, [this](DayState state) {
            events.push_back(state == DayState::Dusk ? "Dusk" : state == DayState::Night ? "Night" : "Day");
        });
        clock->AddDayStartListener(this, [this] { events.push_back("DayStart"); });
        return *clock;
    }

    // Real seconds of frame time, four frames a second.
    void Seconds(double seconds) { Step(static_cast<int>(seconds * 4), 0.25); }

    LiveServicesDouble live;
    GameClock* clock = nullptr;
    std::vector<std::string> events;
};

TEST_F(GameClockTest, ANewPlayerWaitsClosedAtNineOfDayZero) {
    GameClock& gameClock = MakeClock();
    Seconds(5);
    EXPECT_EQ(Text(gameClock.GameTime()), "0 9:0");
    EXPECT_FALSE(gameClock.IsStoreOpening());
    EXPECT_EQ(gameClock.CurrentDayState(), DayState::Day);
    EXPECT_EQ(gameClock.GetDayPast(), 0);
    EXPECT_EQ(gameClock.ScaleTimeFactor(), 1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(live.calls, std::vector<std::string>{"CheckFirstOpen"});
}

TEST_F(GameClockTest, AnOpenDayRunsFromNineToNineAtTwoGameMinutesASecond) {
    GameClock& gameClock = MakeClock();
    gameClock.StartNewDay();
    // Opening ticks once straight away: 9:00 becomes 9:02, and that is announced before DayStart.
    EXPECT_EQ(events, (std::vector<std::string>{"0 9:2", "DayStart"}));
    EXPECT_EQ(gameClock.ScaleTimeFactor(), 2);
    EXPECT_TRUE(Record().GetStoreOpenState());
    EXPECT_EQ(
        live.calls.back(),
        "gameplay_start 0 " +
            std::to_string(
                Vantor::Dravo::Runtime::Service::Get<SaveDataService>()->PlayerSaveData->GetCurrentLevel()));

    // The time is saved every 30 ticks: 29 ticks leave the stored 09:00, the 30th stores 10:00.
    Seconds(28);
    // The opening tick plus 28 seconds make 29 ticks, and 29 x 2 = 58 minutes.
    EXPECT_EQ(Text(gameClock.GameTime()), "0 9:58");
    EXPECT_EQ(Text(Record().GetGameTime()), "0 9:0");
    Seconds(1);
    EXPECT_EQ(Text(Record().GetGameTime()), "0 10:0");

    // Tick 240 is 17:00, announced as dusk right after the time; the state stays Day.
    Seconds(209);
    // 30 + 209 = 239 ticks, or 478 minutes after 9:00, one tick short of dusk.
    EXPECT_EQ(events.back(), "0 16:58");
    Seconds(1);
    EXPECT_EQ(std::vector<std::string>(events.end() - 2, events.end()),
              (std::vector<std::string>{"0 17:0", "Dusk"}));
    EXPECT_EQ(gameClock.CurrentDayState(), DayState::Day);

    // Tick 360 is 21:00: the time, then Night; the store closes and the time is stored.
    Seconds(119);
    // 240 + 119 = 359 ticks put the clock at 20:58 with the store still open.
    EXPECT_EQ(events.back(), "0 20:58");
    EXPECT_TRUE(gameClock.IsStoreOpening());
    Seconds(1);
    EXPECT_EQ(std::vector<std::string>(events.end() - 2, events.end()),
              (std::vector<std::string>{"0 21:0", "Night"}));
    EXPECT_FALSE(gameClock.IsStoreOpening());
    EXPECT_EQ(gameClock.CurrentDayState(), DayState::Night);
    EXPECT_FALSE(Record().GetStoreOpenState());
    EXPECT_EQ(Text(Record().GetGameTime()), "0 21:0");
    // 360 time changes plus DayStart, Dusk and Night make 363 entries, so a tick that was skipped
    // or announced twice would show.
    EXPECT_EQ(events.size(), 2u + 360u + 1u);

    const std::size_t count = events.size();
    Seconds(10);
    EXPECT_EQ(events.size(), count);
    EXPECT_EQ(Text(gameClock.GameTime()), "0 21:0");
}

TEST_F(GameClockTest, RestoresTimeAndOpenFlagWhenCreatedAndTicksAtOnceOnlyWithinAnOpenDay) {
    struct Case {
        DateTime stored;
        bool open;
        std::string timeAfterCreation;
        bool ticking;
        DayState state;
    };
    const Case cases[] = {
        {At(2, 15, 40), true, "2 15:42", true, DayState::Day},
        {At(2, 15, 40), false, "2 15:40", false, DayState::Day},
        {At(3, 21), false, "3 21:0", false, DayState::Night},
        // An open flag outside the day's hours starts nothing.
        {At(3, 22), true, "3 22:0", false, DayState::Night},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.stored) + (c.open ? " open" : " closed"));
        // The clock reads the record while it is being created, so both values must be stored
        // before AddComponent.
        Record().SaveGameTime(c.stored);
        Record().SetStoreOpenState(c.open);
        events.clear();
        // Read in the creation step itself, before any frame or start.
        auto* object = engine::GameObject::Create("GameClock");
        auto* restored = object->AddComponent<GameClock>();
        EXPECT_EQ(Text(restored->GameTime()), c.timeAfterCreation);
        // The open flag comes back as stored even at 22:00; whether the clock ticks is decided
        // apart from it, which the scale factor shows.
        EXPECT_EQ(restored->IsStoreOpening(), c.open);
        EXPECT_EQ(restored->CurrentDayState(), c.state);
        EXPECT_EQ(restored->ScaleTimeFactor(), c.ticking ? 2 : 1);
        restored->AddDayStartListener(this, [this] { events.push_back("DayStart"); });
        Seconds(3);
        // One tick at creation and three in three seconds make four, so 15:40 moves on 8 minutes
        // to 15:48.
        EXPECT_EQ(Text(restored->GameTime()), c.ticking ? Text(c.stored.AddMinutes(8)) : Text(c.stored));
        // Resuming an open day is not a new start, so DayStart must stay silent.
        EXPECT_TRUE(events.empty());
        engine::GameObject::DestroyImmediate(object);
        EXPECT_EQ(GameClock::Instance(), nullptr);
    }
}

TEST_F(GameClockTest, FastForwardGoesToNineOfTheNextDayClosedWhateverTheTime) {
    for (const DateTime from : {At(3, 21), At(3, 10, 30)}) {
        SCOPED_TRACE(Text(from));
        Record().SaveGameTime(from);
        Record().SetStoreOpenState(false);
        auto* object = engine::GameObject::Create("GameClock");
        clock = object->AddComponent<GameClock>();
        events.clear();
        clock->AddTimeChangedListener(this, [this](const DateTime& time) { events.push_back(Text(time)); });
        clock->AddTimeShiftListener(
            this, [this](DayState state) { events.push_back(state == DayState::Day ? "Day" : "other"); });
        clock->FastForward();
        // Day is announced before the new time, even from 10:30, when the state was Day already.
        EXPECT_EQ(events, (std::vector<std::string>{"Day", "4 9:0"}));
        EXPECT_EQ(clock->GetDayPast(), 4);
        EXPECT_EQ(clock->CurrentDayState(), DayState::Day);
        EXPECT_FALSE(clock->IsStoreOpening());
        EXPECT_EQ(Text(Record().GetGameTime()), "4 9:0");
        Seconds(3);
        EXPECT_EQ(events.size(), 2u);
        engine::GameObject::DestroyImmediate(object);
    }
}

TEST_F(GameClockTest, LevelTimeCountsRealSecondsOpenOrClosedAndRestartsOnOpening) {
    // The preference is set before the clock exists, and counting goes on from it: 40 + 5 = 45
    // with the store closed.
    engine::PlayerPrefs::SetInt(GameConst::LEVEL_TIME_PREF, 40);
    GameClock& gameClock = MakeClock();
    EXPECT_EQ(gameClock.GetLevelTime(), 40);
    Seconds(5);
    EXPECT_EQ(gameClock.GetLevelTime(), 45);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameConst::LEVEL_TIME_PREF), 45);
    // Opening writes zero at once, so the next seven seconds give 7 and not 52.
    gameClock.StartNewDay();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameConst::LEVEL_TIME_PREF), 0);
    Seconds(7);
    EXPECT_EQ(gameClock.GetLevelTime(), 7);
    gameClock.ResetLevelTime();
    Seconds(2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameConst::LEVEL_TIME_PREF), 2);
}

TEST_F(GameClockTest, ARemovalTakesOutOneRegistrationOfItsOwner) {
    GameClock& gameClock = MakeClock();
    int calls = 0;
    const int owner = 0;
    // The address of owner is the key, and both registrations share it. The first update calls
    // both, making 2; after one removal the second update adds 1, making 3.
    gameClock.AddTimeChangedListener(&owner, [&calls](const DateTime&) { ++calls; });
    gameClock.AddTimeChangedListener(&owner, [&calls](const DateTime&) { ++calls; });
    gameClock.UpdateTime();
    EXPECT_EQ(calls, 2);
    gameClock.RemoveTimeChangedListener(&owner);
    gameClock.UpdateTime();
    EXPECT_EQ(calls, 3);
}

}  // namespace
