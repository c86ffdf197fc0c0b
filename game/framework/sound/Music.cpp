#include "game/framework/sound/Music.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Vantor::Dravo::Runtime {

engine::AudioSource* Music::Source(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= audioSources.size()) {
        return nullptr;
    }
    return audioSources[static_cast<std::size_t>(track)].Get();
}

void Music::SetVolume(float value) {
    for (std::size_t i = 0; i < audioSources.size(); ++i) {
        if (engine::AudioSource* source = audioSources[i].Get()) {
            source->SetVolume(volumeTracks[i] * value);
        }
    }
    volume = value;
    engine::PlayerPrefs::SetFloat(kVolumeKey, value);
}

void Music::Play(const std::string& audioClip, int track, bool loop, float trackVolume) {
    if (track < 0 || static_cast<std::size_t>(track) >= audioSources.size()) {
        throw std::out_of_range("Music.Play: track " + std::to_string(track) + " is not one of the " +
                                std::to_string(audioSources.size()) + " tracks");
    }
    volumeTracks[static_cast<std::size_t>(track)] = trackVolume;
    // A source whose object was destroyed has nothing left to play on.
    if (engine::AudioSource* source = Source(track)) {
        source->SetClip(audioClip);
        source->SetLoop(loop);
        source->SetVolume(volume * trackVolume);
        source->Play();
    }
}

void Music::ChangeVolumeOfTrack(int track, float newVolume) {
    if (track < 0 || track >= totalTrack || static_cast<std::size_t>(track) >= volumeTracks.size()) {
        return;
    }
    newVolume = std::clamp(newVolume, 0.f, 1.f);
    volumeTracks[static_cast<std::size_t>(track)] = newVolume;
    if (engine::AudioSource* source = Source(track)) {
        source->SetVolume(newVolume * volume);
    }
}

void Music::Stop(int track) {
    if (engine::AudioSource* source = Source(track)) {
        source->Stop();
    }
}

void Music::OnInitialize(engine::GameObject* context) {
    if (!context) {
        throw std::invalid_argument("Music needs a context object for its track sources");
    }
    if (totalTrack < 0) {
        throw std::invalid_argument("Music.TotalTrack is " + std::to_string(totalTrack));
    }
    volume = engine::PlayerPrefs::GetFloat(kVolumeKey, 1.f);
    audioSources.clear();
    for (int i = 0; i < totalTrack; ++i) {
        auto* source = context->AddComponent<engine::AudioSource>();
        source->SetGroup(engine::AudioGroup::Music);
        source->SetVolume(0.f);
        audioSources.emplace_back(source);
    }
    volumeTracks.assign(static_cast<std::size_t>(totalTrack), 0.f);
}

}  // namespace Vantor::Dravo::Runtime
