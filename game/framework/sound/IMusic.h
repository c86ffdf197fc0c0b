#pragma once

#include <string>

namespace Vantor::Dravo::Runtime {

// Music clips on a fixed number of tracks under one master volume (the player's music volume).
class IMusic {
public:
    virtual ~IMusic() = default;

    // The master music volume, 0..1.
    virtual float Volume() const = 0;
    virtual void SetVolume(float value) = 0;
    virtual int TotalTrack() const = 0;
    // Starts the clip from its beginning on the track, at the track volume `volume`.
    virtual void Play(const std::string& audioClip, int track, bool loop = false, float volume = 1.f) = 0;
    virtual void ChangeVolumeOfTrack(int track, float newVolume) = 0;
    virtual void Stop(int track) = 0;
};

}  // namespace Vantor::Dravo::Runtime
