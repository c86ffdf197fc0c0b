#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/serial/JsonMember.h"
#include "game/framework/services/IInitialize.h"
#include "game/framework/services/IService.h"
#include "game/framework/sound/IMusic.h"

namespace Vantor::Dravo::Runtime {

// The music service: one audio source per track on its context object [Music], each track at its own
// volume times the master volume, which is the player's "GameMusic" preference.
class Music : public IService<IMusic>, public IInitialize<IMusic>, public IMusic {
public:
    static constexpr const char* kVolumeKey = "GameMusic";

    float Volume() const override { return volume; }
    // Applies to every track at once and is written to the preferences.
    void SetVolume(float value) override;
    int TotalTrack() const override { return totalTrack; }
    // A track outside the sources is the caller's error (std::out_of_range).
    void Play(const std::string& audioClip, int track, bool loop = false, float trackVolume = 1.f) override;
    // Ignored for a track outside 0..TotalTrack - 1; the volume is clamped to 0..1.
    void ChangeVolumeOfTrack(int track, float newVolume) override;
    void Stop(int track) override;

    // Reads the stored master volume and puts the track sources on the context object.
    void OnInitialize(engine::GameObject* context) override;

    // The track's own volume, 0..1, before the master volume.
    float TrackVolume(int track) const { return volumeTracks.at(static_cast<std::size_t>(track)); }

private:
    engine::AudioSource* Source(int track) const;

    float volume = 1.f;
    std::vector<engine::Ref<engine::AudioSource>> audioSources;
    std::vector<float> volumeTracks;
    int totalTrack = 5;

public:
    static constexpr auto kJsonMembers = std::tuple{engine::JsonMember{"TotalTrack", &Music::totalTrack}};
};

}  // namespace Vantor::Dravo::Runtime
