#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/text/DateTime.h"
#include "game/GameTestWorld.h"
#include "game/framework/RegisterFrameworkServiceTypes.h"
#include "game/framework/services/Service.h"
#include "game/utility/IGameClock.h"
#include "game/utility/MusicBgChangedWithTime.h"
#include "support/TempDirectory.h"

namespace {

using engine::DateTime;

// The store's clock in small: a time that the test sets and tells the listeners.
class TestClock final : public engine::Component, public IGameClock {
public:
    DateTime GameTime() const override { return time; }
    int GetDayPast() const override { return 0; }
    int GetLevelTime() const override { return 0; }
    void AddTimeChangedListener(TimeChangedListener listener) override {
        listeners.push_back(std::move(listener));
    }
    void Tick(const DateTime& now) {
        time = now;
        for (const auto& listener : listeners) {
            listener(now);
        }
    }

    DateTime time;
    std::vector<TimeChangedListener> listeners;
};

// Tracks 0 to 3 are four distinct short clips; the start-of-day and end-of-day lists hold one each.
class MusicBgChangedWithTimeTest : public testing_support::GameTestWorld {
protected:
    static constexpr const char* kStartOfDay = "coin";
    static constexpr const char* kNoon = "level_up";
    static constexpr const char* kEndOfDay = "cat_meme";

    MusicBgChangedWithTimeTest() {
        framework::RegisterFrameworkServiceTypes();
        std::ofstream(assets_ / "catalog.json")
            << R"({"Assets/Plugins/Redave/GlobalServices.asset": "list.json"})";
        std::ofstream(assets_ / "list.json") << R"({"m_implementation": [
            {"engineObject": null, "systemObject": {"$type": "Vantor.Dravo.Runtime.Music", "TotalTrack": 5}},
            {"engineObject": null, "systemObject": {"$type": "Vantor.Dravo.Runtime.MusicController",
                                                    "_musicClips": ["coin", "day_open", "level_up", "cat_meme"]}}]})";
        GetEngine().Assets().SetRoot(assets_.Path());
        GetEngine().Audio().SetAssetsDirectory(SHOP_ASSETS_DIR);
        Vantor::Dravo::Runtime::Service::OnAfterAssembliesLoaded();
    }

    // A scene whose clock stands at `time` when the music component starts.
    void StartAt(const DateTime& time) {
        if (clock) {
            engine::Object::DestroyImmediate(&clock->GetGameObject());
        }
        auto* holder = engine::GameObject::Create("Clock");
        clock = holder->AddComponent<TestClock>();
        clock->time = time;
        auto* music = holder->AddComponent<MusicBgChangedWithTime>();
        music->startDayTrackIndex = {0};
        music->endDayTrackIndex = {3};
        Step();
    }
    std::string LastStarted() {
        const auto& plays = GetEngine().Audio().Recorder()->Plays();
        return plays.empty() ? "" : plays.back().key;
    }
    std::size_t PlayCount() { return GetEngine().Audio().Recorder()->Plays().size(); }

    static DateTime At(int hour, int minute) { return DateTime(1, 1, 2, hour, minute, 0); }

    testing_support::TempDirectory assets_;
    TestClock* clock = nullptr;
};

struct StartCase {
    int hour;
    int minute;
    const char* clip;
};

TEST_F(MusicBgChangedWithTimeTest, TheStartHourPicksTheFirstTrack) {
    for (const StartCase& c :
         {StartCase{8, 0, kEndOfDay}, StartCase{9, 0, kStartOfDay}, StartCase{12, 59, kStartOfDay},
          StartCase{13, 0, kNoon}, StartCase{17, 30, kNoon}, StartCase{18, 0, kEndOfDay},
          StartCase{0, 10, kEndOfDay}}) {
        StartAt(At(c.hour, c.minute));
        EXPECT_EQ(LastStarted(), c.clip) << c.hour << ":" << c.minute;
    }
}

TEST_F(MusicBgChangedWithTimeTest, ARunningDayChangesTrackOnlyOnTheFullHoursOfItsThreeParts) {
    StartAt(At(12, 58));
    ASSERT_EQ(LastStarted(), kStartOfDay);

    clock->Tick(At(13, 0));
    EXPECT_EQ(LastStarted(), kNoon);
    const std::size_t plays = PlayCount();
    for (const DateTime& quiet : {At(13, 2), At(13, 5), At(14, 0), At(16, 58)}) {
        clock->Tick(quiet);
    }
    EXPECT_EQ(PlayCount(), plays) << "nothing changes between the switch times";

    clock->Tick(At(17, 0));
    EXPECT_EQ(LastStarted(), kEndOfDay);
    clock->Tick(DateTime(1, 1, 3, 9, 0, 0));
    EXPECT_EQ(LastStarted(), kStartOfDay);
}

TEST_F(MusicBgChangedWithTimeTest, ATrackPastTheClipListIsReportedAndPlaysNothing) {
    auto* holder = engine::GameObject::Create("Clock");
    holder->AddComponent<TestClock>()->time = At(13, 0);
    auto* music = holder->AddComponent<MusicBgChangedWithTime>();
    music->noonTrackIndex = 4;
    Step();
    EXPECT_EQ(PlayCount(), 0u);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "track 4"));
}

TEST_F(MusicBgChangedWithTimeTest, TheShippedMusicListHoldsTheNoonTrackAndEveryClipIsShipped) {
    const std::filesystem::path assets(SHOP_ASSETS_DIR);
    const auto list = nlohmann::json::parse(std::ifstream(assets / "services" / "GlobalServices.asset.json"));
    std::vector<std::string> clips;
    for (const auto& entry : list.at("m_implementation")) {
        if (entry.at("systemObject").value("$type", "") == "Vantor.Dravo.Runtime.MusicController") {
            clips = entry.at("systemObject").at("_musicClips").get<std::vector<std::string>>();
        }
    }
    EXPECT_GT(clips.size(), static_cast<std::size_t>(MusicBgChangedWithTime().noonTrackIndex));
    for (const std::string& clip : clips) {
        EXPECT_TRUE(std::filesystem::is_regular_file(assets / "sounds" / (clip + ".ogg"))) << clip;
    }
}

}  // namespace
