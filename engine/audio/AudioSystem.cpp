#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/Log.h"
#include "engine/core/TimeState.h"

namespace engine {
namespace {

// Frame times are sums of float steps; this keeps a delay of exactly N frames from slipping one.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

AudioSystem::AudioSystem(const TimeState& time) : time_(time) {
    SetBackend(nullptr);
}

AudioSystem::~AudioSystem() = default;

double AudioSystem::Now() const {
    return time_.unscaledTime;
}

bool AudioSystem::OpenDevice() {
    std::string error;
    std::unique_ptr<SdlMixerBackend> device = SdlMixerBackend::Open(error);
    if (!device) {
        Log::Warning("Audio: no sound device (" + error + "); continuing without sound");
        return false;
    }
    SetBackend(std::move(device));
    return true;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (backend_) {
        for (Voice& voice : voices_) {
            StopVoiceNow(voice);
        }
    }
    voices_.clear();
    clips_.clear();
    music_ = 0;
    musicKey_.clear();
    if (!backend) {
        backend = std::make_unique<NullAudioBackend>([this] { return Now(); });
    }
    recorder_ = dynamic_cast<NullAudioBackend*>(backend.get());
    backend_ = std::move(backend);
}

NullAudioBackend* AudioSystem::Recorder() {
    return recorder_;
}

void AudioSystem::SetAssetsDirectory(std::filesystem::path directory) {
    assets_ = std::move(directory);
    clips_.clear();
}

bool AudioSystem::Preload(std::string_view key) {
    return EnsureLoaded(key);
}

bool AudioSystem::EnsureLoaded(std::string_view key) {
    if (const auto known = clips_.find(key); known != clips_.end()) {
        return known->second;
    }
    const std::string name(key);
    const std::filesystem::path folder = assets_ / "sounds";
    std::filesystem::path file = folder / (name + ".wav");
    if (!std::filesystem::exists(file)) {
        file = folder / (name + ".ogg");
    }
    bool loaded = false;
    if (!std::filesystem::exists(file)) {
        Log::Warning("Audio: no sound '" + name + "' (no " + name + ".wav or .ogg in " + folder.string() +
                     ")");
    } else {
        std::string error;
        loaded = backend_->Load(name, file, error);
        if (!loaded) {
            Log::Warning("Audio: cannot load '" + name + "': " + error);
        }
    }
    clips_.emplace(name, loaded);
    return loaded;
}

AudioSystem::Voice AudioSystem::NewVoice(std::string_view key, AudioGroup group, float volume, float pitch,
                                         bool loop) const {
    Voice voice{};
    voice.key = std::string(key);
    voice.group = group;
    voice.volume = std::clamp(volume, 0.f, 1.f);
    voice.pitch = std::clamp(pitch, kMinPitch, kMaxPitch);
    voice.loop = loop;
    voice.startAt = Now();
    return voice;
}

VoiceId AudioSystem::Add(Voice voice) {
    if (!EnsureLoaded(voice.key)) {
        return 0;
    }
    voice.id = nextVoice_++;
    if (voice.startAt <= Now() + kTimeTolerance) {
        ForgetEnded();
        Start(voice);
        if (voice.channel < 0) {
            return 0;
        }
    }
    voices_.push_back(std::move(voice));
    return voices_.back().id;
}

void AudioSystem::Start(Voice& voice) {
    voice.started = true;
    voice.channel = backend_->Play(voice.key, Effective(voice), voice.pitch, voice.loop);
    if (voice.channel < 0) {
        Log::Warning("Audio: no free channel for '" + voice.key + "'");
        return;
    }
    // A channel handed out again means its previous voice has ended in the meantime.
    for (Voice& other : voices_) {
        if (other.id != voice.id && other.channel == voice.channel) {
            other.channel = -1;
        }
    }
}

float AudioSystem::Effective(const Voice& voice) const {
    const float master = voice.group == AudioGroup::Music ? musicVolume_ : soundVolume_;
    return std::clamp(voice.volume * voice.gain * master, 0.f, 1.f);
}

bool AudioSystem::Sounding(const Voice& voice) const {
    return voice.started && voice.channel >= 0 && backend_->IsPlaying(voice.channel);
}

AudioSystem::Voice* AudioSystem::Find(VoiceId id) {
    const auto found =
        std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return found == voices_.end() ? nullptr : &*found;
}

const AudioSystem::Voice* AudioSystem::Find(VoiceId id) const {
    return const_cast<AudioSystem*>(this)->Find(id);
}

void AudioSystem::ForgetEnded() {
    std::erase_if(voices_, [this](const Voice& voice) { return voice.started && !Sounding(voice); });
    if (music_ && !Find(music_)) {
        music_ = 0;
        musicKey_.clear();
    }
}

void AudioSystem::StopVoiceNow(Voice& voice) {
    if (Sounding(voice)) {
        backend_->Stop(voice.channel);
    }
    voice.started = true;
    voice.channel = -1;
}

VoiceId AudioSystem::PlaySound(std::string_view key, float volume, float delaySeconds, float pitch) {
    Voice voice = NewVoice(key, AudioGroup::Sound, volume, pitch, false);
    voice.startAt += std::max(delaySeconds, 0.f);
    return Add(std::move(voice));
}

void AudioSystem::StopAll(std::string_view key) {
    for (Voice& voice : voices_) {
        if (voice.key == key) {
            StopVoiceNow(voice);
        }
    }
    ForgetEnded();
}

bool AudioSystem::IsPlaying(std::string_view key) const {
    return std::any_of(voices_.begin(), voices_.end(), [this, key](const Voice& voice) {
        return voice.key == key && (!voice.started || Sounding(voice));
    });
}

void AudioSystem::SetSoundVolume(float volume) {
    soundVolume_ = std::clamp(volume, 0.f, 1.f);
    RefreshVolumes(AudioGroup::Sound);
}

void AudioSystem::SetMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.f, 1.f);
    RefreshVolumes(AudioGroup::Music);
}

void AudioSystem::RefreshVolumes(AudioGroup group) {
    for (const Voice& voice : voices_) {
        if (voice.group == group && Sounding(voice)) {
            backend_->SetVolume(voice.channel, Effective(voice));
        }
    }
}

void AudioSystem::StartMusic(std::string_view key, bool loop, float fadeSeconds) {
    Voice voice = NewVoice(key, AudioGroup::Music, 1.f, 1.f, loop);
    voice.track = true;
    if (fadeSeconds > 0.f) {
        voice.gain = 0.f;
        voice.fade = Fade{0.f, 1.f, Now(), fadeSeconds, false};
    }
    music_ = Add(std::move(voice));
    musicKey_ = music_ ? std::string(key) : std::string();
}

void AudioSystem::FadeOut(Voice& voice, float seconds) {
    voice.fade = Fade{voice.gain, 0.f, Now(), seconds, true};
}

void AudioSystem::PlayMusic(std::string_view key, bool loop, float fadeSeconds) {
    for (Voice& voice : voices_) {
        if (voice.track) {
            StopVoiceNow(voice);
        }
    }
    ForgetEnded();
    StartMusic(key, loop, fadeSeconds);
}

void AudioSystem::CrossFadeTo(std::string_view key, float seconds, bool loop) {
    if (music_ && musicKey_ == key && IsVoicePlaying(music_)) {
        return;
    }
    if (seconds <= 0.f) {
        PlayMusic(key, loop, 0.f);
        return;
    }
    for (Voice& voice : voices_) {
        if (voice.track) {
            FadeOut(voice, seconds);
        }
    }
    StartMusic(key, loop, seconds);
}

void AudioSystem::StopMusic(float fadeSeconds) {
    for (Voice& voice : voices_) {
        if (!voice.track) {
            continue;
        }
        if (fadeSeconds > 0.f) {
            FadeOut(voice, fadeSeconds);
        } else {
            StopVoiceNow(voice);
        }
    }
    music_ = 0;
    musicKey_.clear();
    ForgetEnded();
}

bool AudioSystem::IsMusicPlaying() const {
    return music_ && IsVoicePlaying(music_);
}

VoiceId AudioSystem::PlayVoice(std::string_view key, AudioGroup group, float volume, bool loop, float pitch) {
    return Add(NewVoice(key, group, volume, pitch, loop));
}

void AudioSystem::SetVoiceVolume(VoiceId id, float volume) {
    if (Voice* voice = Find(id)) {
        voice->volume = std::clamp(volume, 0.f, 1.f);
        if (Sounding(*voice)) {
            backend_->SetVolume(voice->channel, Effective(*voice));
        }
    }
}

void AudioSystem::StopVoice(VoiceId id) {
    if (Voice* voice = Find(id)) {
        StopVoiceNow(*voice);
        ForgetEnded();
    }
}

bool AudioSystem::IsVoicePlaying(VoiceId id) const {
    const Voice* voice = Find(id);
    return voice && (!voice->started || Sounding(*voice));
}

int AudioSystem::ChannelOf(VoiceId id) const {
    const Voice* voice = Find(id);
    return voice && Sounding(*voice) ? voice->channel : -1;
}

void AudioSystem::Update() {
    ForgetEnded();
    const double now = Now();
    // By index: a start can only touch other voices' channels, never the list.
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        if (!voices_[i].started && voices_[i].startAt <= now + kTimeTolerance) {
            Start(voices_[i]);
        }
    }
    for (Voice& voice : voices_) {
        if (!voice.fade || !Sounding(voice)) {
            continue;
        }
        const Fade& fade = *voice.fade;
        const double progress = fade.seconds > 0.f
                                    ? std::clamp((now + kTimeTolerance - fade.start) / fade.seconds, 0.0, 1.0)
                                    : 1.0;
        voice.gain = fade.from + (fade.to - fade.from) * static_cast<float>(progress);
        if (progress >= 1.0) {
            const bool stop = fade.stopAtEnd;
            voice.fade.reset();
            if (stop) {
                StopVoiceNow(voice);
                continue;
            }
        }
        backend_->SetVolume(voice.channel, Effective(voice));
    }
    ForgetEnded();
}

}  // namespace engine
