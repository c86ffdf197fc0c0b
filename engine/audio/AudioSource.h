#pragma once

#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"

namespace engine {

// A sound that belongs to an object: one clip key played from its start, once or looping, at its
// own volume times its group's master volume. It has no position in the mix (no distance or
// panning). Disabling or destroying it stops the sound. Loop and pitch apply from the next Play;
// volume changes reach a sound that is already playing.
class AudioSource : public Component {
public:
    const std::string& Clip() const { return clip_; }
    void SetClip(std::string key) { clip_ = std::move(key); }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch) { pitch_ = pitch; }
    AudioGroup Group() const { return group_; }
    void SetGroup(AudioGroup group) { group_ = group; }

    // Starts the clip from the beginning, cutting off what this source was playing.
    void Play();
    void Stop();
    bool IsPlaying() const;

    void OnDisable() override;

private:
    std::string clip_;
    float volume_ = 1.f;
    float pitch_ = 1.f;
    bool loop_ = false;
    AudioGroup group_ = AudioGroup::Sound;
    VoiceId voice_ = 0;
};

}  // namespace engine
