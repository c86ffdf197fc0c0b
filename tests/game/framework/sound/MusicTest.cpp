#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/framework/sound/SoundEffectService.h"
#include "game/framework/sound/SoundManager.h"
#include "game/framework/sound/SoundServicesWorld.h"

namespace {

class MusicTest : public testing_support::SoundServicesWorld {};

TEST_F(MusicTest, ShippedListBootsTheAudioServicesUnderTheServicesRoot) {
    Boot();
    engine::GameObject* root = engine::GameObject::Find("[Global Services]");
    ASSERT_NE(root, nullptr);
    std::vector<std::string> children;
    for (engine::Transform* child : root->GetTransform().Children()) {
        children.push_back(child->GetGameObject().Name());
    }
    // The live services' context follows; the audio ones come first, in list order.
    EXPECT_EQ(children,
              (std::vector<std::string>{"[Music]", "[Sound]", "[MusicController]", "[LiveServices]"}));

    const std::vector<engine::AudioSource*> tracks = TrackSources();
    ASSERT_EQ(tracks.size(), 5u);
    for (const engine::AudioSource* track : tracks) {
        EXPECT_EQ(track->Group(), engine::AudioGroup::Music);
    }
    EXPECT_NE(engine::GameObject::Find("[Sound]")->GetComponent<Grindle::Runtime::SoundManager>(), nullptr);
    EXPECT_EQ(MusicService().TotalTrack(), 5);
    EXPECT_EQ(Controller().MusicClips(),
              (std::vector<std::string>{"music_main", "music_store", "music_noon", "music_evening"}));
    EXPECT_FLOAT_EQ(MusicService().Volume(), 1.f) << "\"GameMusic\" never stored reads 1";
    EXPECT_FLOAT_EQ(Sound().Volume(), 1.f) << "\"GameSound\" never stored reads 1";

    GetEngine().Scenes().RegisterScene("Next", [](engine::Scene&) {});
    GetEngine().Scenes().LoadScene("Next");
    EXPECT_EQ(TrackSources().size(), 5u) << "the tracks survive scene loads";
}

TEST_F(MusicTest, StoredVolumesAreThePlayersAtStart) {
    engine::PlayerPrefs::SetFloat("GameMusic", 0.25f);
    engine::PlayerPrefs::SetFloat("GameSound", 0.f);
    Boot();
    EXPECT_FLOAT_EQ(MusicService().Volume(), 0.25f);
    EXPECT_FLOAT_EQ(Sound().Volume(), 0.f);

    MusicService().Play("music_main", 0, true);
    EXPECT_FLOAT_EQ(Heard("music_main"), 0.25f);
    Sound().Play("sfx_ui_click");
    EXPECT_EQ(Recorder().Plays().size(), 1u) << "with the sound volume at 0 no effect plays";
}

TEST_F(MusicTest, MasterVolumeZeroKeepsTracksPlayingAndOneRestoresTheirOwnVolumes) {
    Boot();
    MusicService().Play("music_main", 0, true, 0.5f);
    MusicService().Play("music_store", 2, true, 1.f);

    MusicService().SetVolume(0.f);
    EXPECT_FLOAT_EQ(Heard("music_main"), 0.f);
    EXPECT_FLOAT_EQ(Heard("music_store"), 0.f);
    EXPECT_TRUE(TrackSources()[0]->IsPlaying());
    EXPECT_TRUE(TrackSources()[2]->IsPlaying());
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("GameMusic", -1.f), 0.f);

    MusicService().SetVolume(1.f);
    EXPECT_FLOAT_EQ(Heard("music_main"), 0.5f);
    EXPECT_FLOAT_EQ(Heard("music_store"), 1.f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("GameMusic", -1.f), 1.f);
}

TEST_F(MusicTest, TrackVolumesAreClampedAndOtherTracksIgnored) {
    engine::PlayerPrefs::SetFloat("GameMusic", 0.5f);
    Boot();
    MusicService().Play("music_main", 1, true, 0.2f);
    MusicService().ChangeVolumeOfTrack(1, 1.7f);
    EXPECT_FLOAT_EQ(MusicService().TrackVolume(1), 1.f);
    EXPECT_FLOAT_EQ(Heard("music_main"), 0.5f);
    MusicService().ChangeVolumeOfTrack(1, -0.3f);
    EXPECT_FLOAT_EQ(Heard("music_main"), 0.f);

    EXPECT_NO_THROW(MusicService().ChangeVolumeOfTrack(-1, 0.5f));
    EXPECT_NO_THROW(MusicService().ChangeVolumeOfTrack(5, 0.5f));
    EXPECT_NO_THROW(MusicService().Stop(7));
    EXPECT_THROW(MusicService().Play("music_store", 5), std::out_of_range);
    EXPECT_TRUE(TrackSources()[1]->IsPlaying());
}

}  // namespace
