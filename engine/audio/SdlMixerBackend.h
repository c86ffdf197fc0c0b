#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Sound through SDL2_mixer: every clip (music too) is decoded into memory and played on one of
// kChannels mixer channels, so two music tracks can overlap in a cross-fade (SDL_mixer's own
// music stream is single). Pitch resamples a copy of the clip (linear interpolation, cached per
// 1/50 step), which also changes its length, as a played-faster tape would. Only one can be open
// at a time: the mixer is process-wide.
class SdlMixerBackend : public AudioBackend {
public:
    static constexpr int kChannels = 32;

    // Opens SDL's default audio device (SDL_AUDIODRIVER picks it); nothing, with the reason in
    // `error`, when it cannot.
    static std::unique_ptr<SdlMixerBackend> Open(std::string& error);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    std::string_view Name() const override { return "SDL_mixer"; }
    bool Load(const std::string& key, const std::filesystem::path& file, std::string& error) override;
    int Play(const std::string& key, float volume, float pitch, bool loop) override;
    void SetVolume(int channel, float volume) override;
    void Stop(int channel) override;
    bool IsPlaying(int channel) const override;

    int Frequency() const { return frequency_; }
    int OutputChannels() const { return outputChannels_; }

private:
    // A resampled copy; the mixer does not own the samples of a chunk made from a raw buffer.
    struct PitchedChunk {
        std::vector<unsigned char> samples;
        Mix_Chunk* chunk = nullptr;
    };
    struct Clip {
        Mix_Chunk* chunk = nullptr;
        std::map<int, PitchedChunk> pitched;  // by pitch in 1/50 steps
    };

    SdlMixerBackend(int frequency, unsigned short format, int outputChannels);
    Mix_Chunk* ChunkFor(Clip& clip, float pitch);

    std::map<std::string, Clip, std::less<>> clips_;
    int frequency_;
    unsigned short format_;
    int outputChannels_;
    bool warnedPitch_ = false;
};

}  // namespace engine
