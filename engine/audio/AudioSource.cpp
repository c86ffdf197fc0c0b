#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (voice_) {
        Engine::Current().Audio().SetVoiceVolume(voice_, volume_);
    }
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource: cannot play '" + clip_ + "' on the disabled object '" +
                     GetGameObject().Name() + "'");
        return;
    }
    AudioSystem& audio = Engine::Current().Audio();
    audio.StopVoice(voice_);
    voice_ = clip_.empty() ? 0 : audio.PlayVoice(clip_, group_, volume_, loop_, pitch_);
}

void AudioSource::Stop() {
    if (voice_) {
        Engine::Current().Audio().StopVoice(voice_);
        voice_ = 0;
    }
}

bool AudioSource::IsPlaying() const {
    return voice_ && Engine::Current().Audio().IsVoicePlaying(voice_);
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
