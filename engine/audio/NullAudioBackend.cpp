#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioClipInfo.h"

namespace engine {

NullAudioBackend::NullAudioBackend(std::function<double()> clock) : clock_(std::move(clock)) {}

bool NullAudioBackend::Load(const std::string& key, const std::filesystem::path& file, std::string& error) {
    const std::optional<AudioClipInfo> info = AudioClipInfo::Read(file);
    if (!info) {
        error = "not a readable WAV or Ogg Vorbis file: " + file.string();
        return false;
    }
    clips_[key] = info->Seconds();
    return true;
}

int NullAudioBackend::Play(const std::string& key, float volume, float pitch, bool loop) {
    const auto clip = clips_.find(key);
    if (clip == clips_.end()) {
        return -1;
    }
    for (int channel = 0; channel < kChannels; ++channel) {
        if (!IsPlaying(channel)) {
            const double now = clock_();
            channels_[static_cast<std::size_t>(channel)] =
                Voice{key, volume, pitch, loop, now, clip->second / pitch};
            plays_.push_back({key, volume, pitch, loop, now, channel});
            return channel;
        }
    }
    return -1;
}

void NullAudioBackend::SetVolume(int channel, float volume) {
    if (IsPlaying(channel)) {
        channels_[static_cast<std::size_t>(channel)]->volume = volume;
    }
}

void NullAudioBackend::Stop(int channel) {
    if (IsPlaying(channel)) {
        auto& voice = channels_[static_cast<std::size_t>(channel)];
        stops_.push_back({voice->key, clock_(), channel});
        voice.reset();
    }
}

bool NullAudioBackend::IsPlaying(int channel) const {
    if (channel < 0 || channel >= kChannels) {
        return false;
    }
    const auto& voice = channels_[static_cast<std::size_t>(channel)];
    return voice && (voice->loop || clock_() < voice->startTime + voice->seconds);
}

const NullAudioBackend::Voice* NullAudioBackend::VoiceOn(int channel) const {
    return IsPlaying(channel) ? &*channels_[static_cast<std::size_t>(channel)] : nullptr;
}

const NullAudioBackend::Voice* NullAudioBackend::VoiceOf(const std::string& key) const {
    const Voice* latest = nullptr;
    for (int channel = 0; channel < kChannels; ++channel) {
        const Voice* voice = VoiceOn(channel);
        if (voice && voice->key == key && (!latest || voice->startTime >= latest->startTime)) {
            latest = voice;
        }
    }
    return latest;
}

int NullAudioBackend::PlayingCount() const {
    int count = 0;
    for (int channel = 0; channel < kChannels; ++channel) {
        count += IsPlaying(channel) ? 1 : 0;
    }
    return count;
}

std::optional<double> NullAudioBackend::ClipSeconds(const std::string& key) const {
    const auto clip = clips_.find(key);
    return clip == clips_.end() ? std::nullopt : std::optional<double>(clip->second);
}

}  // namespace engine
