#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/core/RandomSource.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/framework/sound/SoundServicesWorld.h"

namespace {

class SoundEffectServiceTest : public testing_support::SoundServicesWorld {
protected:
    SoundEffectServiceTest() { Boot(); }
};

TEST_F(SoundEffectServiceTest, PlaysAtTheServiceVolumeTimesTheSoundsOwnAndIgnoresTheCustomVolume) {
    Sound().SetVolume(0.5f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("GameSound", -1.f), 0.5f);
    Sound().Play("sfx_ui_click", 0.f, 0.5f);  // the list gives this sound a volume of 0.8
    ASSERT_EQ(Recorder().Plays().size(), 1u);
    EXPECT_EQ(Recorder().Plays()[0].key, "sfx_ui_click");
    EXPECT_FLOAT_EQ(Recorder().Plays()[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(Recorder().Plays()[0].pitch, 1.f);
}

TEST_F(SoundEffectServiceTest, DelayedSoundStartsWhenItsTimeHasCome) {
    Sound().Play("coin", 0.1f);
    EXPECT_TRUE(Recorder().Plays().empty());
    Step(4, 0.02);
    EXPECT_TRUE(Recorder().Plays().empty());
    Step(1, 0.02);
    ASSERT_EQ(Recorder().Plays().size(), 1u);
    EXPECT_EQ(Recorder().Plays()[0].key, "coin");
}

TEST_F(SoundEffectServiceTest, StopSilencesEveryVoiceOfTheNameOnly) {
    Sound().Play("train_noise");
    Sound().Play("train_noise");
    Sound().Play("train_noise", 0.2f);
    Sound().Play("box_drop");
    Sound().Stop("train_noise");
    Step(20, 0.02);
    EXPECT_FALSE(GetEngine().Audio().IsPlaying("train_noise"));
    EXPECT_EQ(Recorder().Plays().size(), 3u) << "the delayed voice never starts";
    EXPECT_NE(Recorder().VoiceOf("box_drop"), nullptr);
}

TEST_F(SoundEffectServiceTest, NothingPlaysWithoutAManagerOrAtVolumeZero) {
    Sound().SetVolume(0.f);
    Sound().Play("coin");
    EXPECT_TRUE(Recorder().Plays().empty());

    Sound().SetVolume(1.f);
    engine::Object::DestroyImmediate(engine::GameObject::Find("[Sound]"));
    Sound().Play("coin");
    Sound().Stop("coin");
    EXPECT_TRUE(Recorder().Plays().empty());
}

TEST_F(SoundEffectServiceTest, UnknownNameIsLoggedAndNotPlayed) {
    Sound().Play("wrong_value");
    EXPECT_TRUE(Recorder().Plays().empty());
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "no sound named 'wrong_value'"));
}

TEST_F(SoundEffectServiceTest, PitchVariesWithinTheSoundsRangeWithoutTouchingTheGamesDraws) {
    auto previous = engine::Random::SetSource(std::make_shared<engine::SeededRandomSource>(7));
    std::set<float> pitches;
    for (int i = 0; i < 20; ++i) {
        Sound().Play("placing_on_shelf");  // pitch 1 +- 0.1 in the list
    }
    for (const auto& play : Recorder().Plays()) {
        EXPECT_GE(play.pitch, 0.9f - 1e-6f);
        EXPECT_LE(play.pitch, 1.1f + 1e-6f);
        pitches.insert(play.pitch);
    }
    EXPECT_GT(pitches.size(), 1u);
    const int afterSounds = engine::Random::Range(0, 1 << 30);
    engine::Random::SetSource(std::make_shared<engine::SeededRandomSource>(7));
    EXPECT_EQ(engine::Random::Range(0, 1 << 30), afterSounds) << "the sounds drew from the game's stream";
    engine::Random::SetSource(previous);
}

}  // namespace
