#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/TestWorld.h"

namespace {

using engine::AudioGroup;
using engine::AudioSystem;
using engine::NullAudioBackend;

class AudioSystemTest : public testing_support::TestWorld {
protected:
    AudioSystemTest() : audio(GetEngine().Audio()) { audio.SetAssetsDirectory(SHOP_ASSETS_DIR); }

    NullAudioBackend& Recorder() { return *audio.Recorder(); }
    double Now() const { return engine::Time::UnscaledTime(); }
    float VolumeOf(const std::string& key) {
        const NullAudioBackend::Voice* voice = Recorder().VoiceOf(key);
        return voice ? voice->volume : -1.f;
    }

    AudioSystem& audio;
};

}  // namespace

TEST_F(AudioSystemTest, EveryCommittedSoundLoadsWithASensibleLength) {
    const std::vector<std::string> effects = {
        "sfx_ui_click",  "open_pop_up",      "carton_box_open", "carton_box_close",
        "day_open",      "placing_on_shelf", "box_drop",        "train_noise",
        "welcome_guest", "cat_meme",         "payment_scan",    "cash_register",
        "coin",          "level_up"};
    for (const std::string& key : effects) {
        ASSERT_TRUE(audio.Preload(key)) << key;
        const double seconds = Recorder().ClipSeconds(key).value_or(0.0);
        EXPECT_GT(seconds, 0.02) << key;
        EXPECT_LT(seconds, 2.0) << key;
    }
    for (const std::string key : {"music_main", "music_store", "music_noon", "music_evening"}) {
        ASSERT_TRUE(audio.Preload(key)) << key;
        EXPECT_NEAR(Recorder().ClipSeconds(key).value_or(0.0), 4.0, 0.05) << key;
    }
}

TEST_F(AudioSystemTest, PlaySoundRecordsVolumePitchAndLastsTheClipsLength) {
    audio.SetSoundVolume(0.5f);
    Step();
    const engine::VoiceId voice = audio.PlaySound("coin", 0.8f);
    ASSERT_NE(voice, 0u);
    ASSERT_EQ(Recorder().Plays().size(), 1u);
    const NullAudioBackend::PlayRecord& record = Recorder().Plays()[0];
    EXPECT_EQ(record.key, "coin");
    EXPECT_FLOAT_EQ(record.volume, 0.4f) << "own volume times the master sound volume";
    EXPECT_EQ(record.pitch, 1.f);
    EXPECT_EQ(record.time, Now());
    EXPECT_EQ(record.channel, audio.ChannelOf(voice));

    // Twice the pitch, half the length (coin is 0.35 s).
    audio.PlaySound("coin", 1.f, 0.f, 2.f);
    audio.PlaySound("coin", 1.f, 0.f, 50.f);
    EXPECT_EQ(Recorder().Plays()[2].pitch, AudioSystem::kMaxPitch);
    Step(12);
    EXPECT_TRUE(audio.IsPlaying("coin"));
    EXPECT_EQ(Recorder().PlayingCount(), 1) << "the doubled and quadrupled voices have ended";
    Step(10);
    EXPECT_FALSE(audio.IsPlaying("coin"));
    EXPECT_FALSE(audio.IsVoicePlaying(voice));

    audio.SetSoundVolume(2.f);
    EXPECT_EQ(audio.SoundVolume(), 1.f);
}

TEST_F(AudioSystemTest, DelayIsCountedInFramesOfUnscaledTime) {
    Step(3);
    const double askedAt = Now();
    engine::Time::SetTimeScale(0.f);  // the game is paused; its interface still sounds
    const engine::VoiceId voice = audio.PlaySound("day_open", 0.7f, 0.5f);
    ASSERT_NE(voice, 0u);
    EXPECT_TRUE(audio.IsPlaying("day_open")) << "a waiting sound counts as playing";
    EXPECT_TRUE(Recorder().Plays().empty());

    Step(29);
    EXPECT_TRUE(Recorder().Plays().empty());
    Step();
    ASSERT_EQ(Recorder().Plays().size(), 1u);
    EXPECT_NEAR(Recorder().Plays()[0].time, askedAt + 0.5, 1e-5);
    EXPECT_FLOAT_EQ(Recorder().Plays()[0].volume, 0.7f);
}

TEST_F(AudioSystemTest, StopAllSilencesEveryVoiceOfTheKeyIncludingWaitingOnes) {
    audio.PlaySound("coin");
    audio.PlaySound("coin");
    audio.PlaySound("coin", 1.f, 0.25f);
    audio.PlaySound("cash_register");
    audio.StopAll("coin");
    EXPECT_FALSE(audio.IsPlaying("coin"));
    EXPECT_TRUE(audio.IsPlaying("cash_register"));
    ASSERT_EQ(Recorder().Stops().size(), 2u);
    EXPECT_EQ(Recorder().Stops()[0].key, "coin");

    Step(30);
    int coinPlays = 0;
    for (const auto& play : Recorder().Plays()) {
        coinPlays += play.key == "coin" ? 1 : 0;
    }
    EXPECT_EQ(coinPlays, 2) << "the delayed voice never started";
}

TEST_F(AudioSystemTest, MissingSoundsAreReportedOnceAndPlayNothing) {
    EXPECT_EQ(audio.PlaySound("wrong_value"), 0u);
    EXPECT_EQ(audio.PlaySound("wrong_value", 1.f, 1.f), 0u);
    EXPECT_FALSE(audio.IsPlaying("wrong_value"));
    int lines = 0;
    for (const engine::LogEntry& entry : Logs().Entries()) {
        lines += entry.message.find("no sound 'wrong_value'") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(Recorder().Plays().empty());
}

TEST_F(AudioSystemTest, RunningOutOfChannelsDropsTheNewVoice) {
    for (int i = 0; i < NullAudioBackend::kChannels; ++i) {
        ASSERT_NE(audio.PlaySound("train_noise"), 0u);
    }
    EXPECT_EQ(audio.PlaySound("coin"), 0u);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "no free channel for 'coin'"));
}

TEST_F(AudioSystemTest, CrossFadeMovesTheVolumeFromTrackToTrack) {
    audio.SetMusicVolume(0.5f);
    audio.PlayMusic("music_main");
    EXPECT_EQ(audio.CurrentMusic(), "music_main");
    EXPECT_FLOAT_EQ(VolumeOf("music_main"), 0.5f);

    Step(10);
    audio.CrossFadeTo("music_store", 1.f);
    EXPECT_EQ(audio.CurrentMusic(), "music_store");
    Step(30);
    EXPECT_NEAR(VolumeOf("music_main"), 0.25f, 1e-3f);
    EXPECT_NEAR(VolumeOf("music_store"), 0.25f, 1e-3f);
    Step(30);
    EXPECT_EQ(VolumeOf("music_main"), -1.f) << "the old track is stopped at the end of its fade";
    EXPECT_FLOAT_EQ(VolumeOf("music_store"), 0.5f);
    ASSERT_EQ(Recorder().Stops().size(), 1u);
    EXPECT_EQ(Recorder().Stops()[0].key, "music_main");

    // Loops outlive their four seconds; asking for the current track again changes nothing.
    Step(300);
    audio.CrossFadeTo("music_store", 1.f);
    EXPECT_TRUE(audio.IsMusicPlaying());
    EXPECT_EQ(Recorder().Plays().size(), 2u);

    audio.StopMusic(0.5f);
    EXPECT_EQ(audio.CurrentMusic(), "");
    EXPECT_FALSE(audio.IsMusicPlaying());
    Step(15);
    EXPECT_NEAR(VolumeOf("music_store"), 0.25f, 1e-3f);
    Step(15);
    EXPECT_EQ(Recorder().PlayingCount(), 0);
}

TEST_F(AudioSystemTest, PlayMusicCutsFadesShortAndFadesIn) {
    audio.PlayMusic("music_main");
    audio.CrossFadeTo("music_store", 2.f);
    Step(30);
    audio.PlayMusic("music_main", true, 1.f);
    EXPECT_EQ(Recorder().PlayingCount(), 1) << "both the fading tracks were stopped";
    EXPECT_EQ(VolumeOf("music_main"), 0.f);
    Step(30);
    EXPECT_NEAR(VolumeOf("music_main"), 0.5f, 1e-3f);
}

TEST_F(AudioSystemTest, AudioSourcePlaysFromTheStartAndStopsWithItsObject) {
    auto* object = engine::GameObject::Create("Radio");
    auto* source = object->AddComponent<engine::AudioSource>();
    source->SetClip("welcome_guest");
    source->SetLoop(true);
    source->SetVolume(0.6f);
    source->Play();
    Step(120);  // 2 s, well past the 0.75 s clip
    EXPECT_TRUE(source->IsPlaying());
    source->SetVolume(0.3f);
    EXPECT_FLOAT_EQ(VolumeOf("welcome_guest"), 0.3f);

    source->Play();
    EXPECT_EQ(Recorder().Plays().size(), 2u);
    EXPECT_EQ(Recorder().PlayingCount(), 1) << "playing again restarts rather than layering";

    object->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Recorder().PlayingCount(), 0);
    source->Play();
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "cannot play 'welcome_guest'"));

    // A music-group source follows the music volume, not the sound volume.
    object->SetActive(true);
    source->SetGroup(AudioGroup::Music);
    source->SetVolume(1.f);
    audio.SetSoundVolume(0.2f);
    audio.SetMusicVolume(0.8f);
    source->Play();
    EXPECT_FLOAT_EQ(VolumeOf("welcome_guest"), 0.8f);
}
