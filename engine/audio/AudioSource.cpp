#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/CurrentInstance.h"
#include "engine/core/Log.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (voice_) {
        CurrentInstance<AudioSystem>::Get().SetVoiceVolume(voice_, volume_);
    }
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource: cannot play '" + clip_ + "' on the disabled object '" +
                     GetGameObject().Name() + "'");
        return;
    }
    AudioSystem& audio = CurrentInstance<AudioSystem>::Get();
    audio.StopVoice(voice_);
    voice_ = clip_.empty() ? 0 : audio.PlayVoice(clip_, group_, volume_, loop_, pitch_);
}

void AudioSource::Stop() {
    if (voice_) {
        CurrentInstance<AudioSystem>::Get().StopVoice(voice_);
        voice_ = 0;
    }
}

bool AudioSource::IsPlaying() const {
    return voice_ && CurrentInstance<AudioSystem>::Get().IsVoicePlaying(voice_);
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
