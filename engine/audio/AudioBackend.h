#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// What AudioSystem needs from a sound device: clips loaded under keys, voices on numbered
// channels. Volumes are 0..1 and already include every master volume; pitch 1 is the clip as
// recorded, 2 an octave up (and half as long). The system does the bookkeeping (keys, delays,
// fades); a backend only does what it is told.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual std::string_view Name() const = 0;
    // False with the reason in `error` when the file cannot be used.
    virtual bool Load(const std::string& key, const std::filesystem::path& file, std::string& error) = 0;
    // Starts a loaded clip on a free channel and returns it, or -1 when every channel is busy.
    virtual int Play(const std::string& key, float volume, float pitch, bool loop) = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    virtual void Stop(int channel) = 0;
    // False once the voice on the channel has ended or was stopped.
    virtual bool IsPlaying(int channel) const = 0;
};

}  // namespace engine
