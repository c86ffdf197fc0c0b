#include "engine/audio/SdlMixerBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool mixerOpen = false;

constexpr int kPitchSteps = 50;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// Reads the interleaved 16-bit frames at a rate `pitch` times the original, interpolating.
std::vector<unsigned char> Resample(const Mix_Chunk& source, int channels, double pitch) {
    const std::size_t frameBytes = sizeof(Sint16) * static_cast<std::size_t>(channels);
    const std::size_t inFrames = source.alen / frameBytes;
    if (inFrames == 0) {
        return {};
    }
    const auto outFrames = static_cast<std::size_t>(static_cast<double>(inFrames) / pitch);
    std::vector<Sint16> in(inFrames * static_cast<std::size_t>(channels));
    std::memcpy(in.data(), source.abuf, in.size() * sizeof(Sint16));
    std::vector<Sint16> out(outFrames * static_cast<std::size_t>(channels));
    for (std::size_t frame = 0; frame < outFrames; ++frame) {
        const double at = static_cast<double>(frame) * pitch;
        const auto first = std::min(static_cast<std::size_t>(at), inFrames - 1);
        const std::size_t second = std::min(first + 1, inFrames - 1);
        const double t = at - static_cast<double>(first);
        for (int c = 0; c < channels; ++c) {
            const double a = in[first * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
            const double b = in[second * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
            out[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] =
                static_cast<Sint16>(std::lround(a + (b - a) * t));
        }
    }
    std::vector<unsigned char> bytes(out.size() * sizeof(Sint16));
    std::memcpy(bytes.data(), out.data(), bytes.size());
    return bytes;
}

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string& error) {
    if (mixerOpen) {
        error = "the mixer is already open";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Asking for signed 16-bit keeps the format fixed (SDL_mixer allows only rate and channel
    // changes), which the pitch resampler relies on.
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    mixerOpen = true;
    return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(frequency, format, channels));
}

SdlMixerBackend::SdlMixerBackend(int frequency, unsigned short format, int outputChannels)
    : frequency_(frequency), format_(format), outputChannels_(outputChannels) {}

SdlMixerBackend::~SdlMixerBackend() {
    Mix_HaltChannel(-1);
    for (auto& [key, clip] : clips_) {
        for (auto& [step, pitched] : clip.pitched) {
            Mix_FreeChunk(pitched.chunk);
        }
        Mix_FreeChunk(clip.chunk);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mixerOpen = false;
}

bool SdlMixerBackend::Load(const std::string& key, const std::filesystem::path& file, std::string& error) {
    if (clips_.contains(key)) {
        return true;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
        error = Mix_GetError();
        return false;
    }
    clips_[key].chunk = chunk;
    return true;
}

Mix_Chunk* SdlMixerBackend::ChunkFor(Clip& clip, float pitch) {
    const int step = static_cast<int>(std::lround(pitch * kPitchSteps));
    if (step == kPitchSteps) {
        return clip.chunk;
    }
    if (format_ != AUDIO_S16SYS) {
        if (!warnedPitch_) {
            Log::Warning("Audio: the device's sample format cannot be resampled; pitch is ignored");
            warnedPitch_ = true;
        }
        return clip.chunk;
    }
    PitchedChunk& pitched = clip.pitched[step];
    if (!pitched.chunk) {
        pitched.samples = Resample(*clip.chunk, outputChannels_, static_cast<double>(step) / kPitchSteps);
        if (pitched.samples.empty()) {
            return clip.chunk;
        }
        pitched.chunk =
            Mix_QuickLoad_RAW(pitched.samples.data(), static_cast<Uint32>(pitched.samples.size()));
    }
    return pitched.chunk ? pitched.chunk : clip.chunk;
}

int SdlMixerBackend::Play(const std::string& key, float volume, float pitch, bool loop) {
    const auto clip = clips_.find(key);
    if (clip == clips_.end()) {
        return -1;
    }
    Mix_Chunk* chunk = ChunkFor(clip->second, pitch);
    // Set the volume before the channel starts so the first buffer is already at the right level.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        return -1;
    }
    Mix_Volume(channel, MixerVolume(volume));
    return Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
}

void SdlMixerBackend::SetVolume(int channel, float volume) {
    if (channel >= 0 && channel < kChannels) {
        Mix_Volume(channel, MixerVolume(volume));
    }
}

void SdlMixerBackend::Stop(int channel) {
    if (channel >= 0 && channel < kChannels) {
        Mix_HaltChannel(channel);
    }
}

bool SdlMixerBackend::IsPlaying(int channel) const {
    return channel >= 0 && channel < kChannels && Mix_Playing(channel) != 0;
}

}  // namespace engine
