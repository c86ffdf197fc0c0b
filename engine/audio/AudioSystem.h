#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct TimeState;
class NullAudioBackend;

// Which master volume a voice follows.
enum class AudioGroup { Sound, Music };

// A playing (or delayed) voice; 0 is "nothing was played".
using VoiceId = std::uint64_t;

// The engine's sound: effects and music by key, on a backend that is either SDL2_mixer or the
// recording NullAudioBackend. It starts on the null backend (headless runs and tests stay there);
// OpenDevice switches to the real device, or logs one line and stays silent when there is none.
//
// A key names a file <assets>/sounds/<key>.wav (or .ogg), loaded on first use. Delays and fades
// run on the engine's unscaled time, so a paused game (time scale 0) still hears its interface.
// Update runs once a frame at FramePhase::AfterUpdate: it starts delayed voices whose time has
// come, moves the fades on and forgets voices that have ended.
class AudioSystem {
public:
    static constexpr float kMinPitch = 0.25f;
    static constexpr float kMaxPitch = 4.f;

    explicit AudioSystem(const TimeState& time);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Tries the SDL2_mixer device; false (after one log line) when it cannot be opened.
    bool OpenDevice();
    // Stops every voice and swaps the backend; nullptr installs a fresh null backend.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& Backend() { return *backend_; }
    // The recording backend when it is the one in use, for tests.
    NullAudioBackend* Recorder();

    // Set before the first sound plays: a clip the device has loaded keeps its file.
    void SetAssetsDirectory(std::filesystem::path directory);
    const std::filesystem::path& AssetsDirectory() const { return assets_; }
    // Loads the key now; false when it has no usable file.
    bool Preload(std::string_view key);

    // Sound effects. Volume 0..1 times SoundVolume(); pitch within kMinPitch..kMaxPitch.
    VoiceId PlaySound(std::string_view key, float volume = 1.f, float delaySeconds = 0.f, float pitch = 1.f);
    // Stops every voice of the key, delayed ones included.
    void StopAll(std::string_view key);
    bool IsPlaying(std::string_view key) const;
    float SoundVolume() const { return soundVolume_; }
    void SetSoundVolume(float volume);

    // Music: one current track. PlayMusic restarts from the beginning, stopping whatever played,
    // and fades in over fadeSeconds. CrossFadeTo fades the current track out while the new one
    // fades in; to the track already current it does nothing.
    void PlayMusic(std::string_view key, bool loop = true, float fadeSeconds = 0.f);
    void CrossFadeTo(std::string_view key, float seconds, bool loop = true);
    void StopMusic(float fadeSeconds = 0.f);
    // The current track's key, empty when none plays (a track fading out is no longer current).
    const std::string& CurrentMusic() const { return musicKey_; }
    bool IsMusicPlaying() const;
    float MusicVolume() const { return musicVolume_; }
    void SetMusicVolume(float volume);

    // Single voices, for AudioSource.
    VoiceId PlayVoice(std::string_view key, AudioGroup group, float volume, bool loop, float pitch = 1.f);
    void SetVoiceVolume(VoiceId voice, float volume);
    void StopVoice(VoiceId voice);
    bool IsVoicePlaying(VoiceId voice) const;
    // The backend channel of a sounding voice, -1 while delayed or after it ended.
    int ChannelOf(VoiceId voice) const;

    void Update();

private:
    struct Fade {
        float from;
        float to;
        double start;
        float seconds;
        bool stopAtEnd;
    };
    struct Voice {
        VoiceId id;
        std::string key;
        AudioGroup group;
        float volume;
        float pitch;
        bool loop;
        double startAt;
        int channel = -1;
        bool started = false;  // started and channel -1: it ended, or never got a channel
        bool track = false;    // started by the music calls, as opposed to an AudioSource
        float gain = 1.f;      // the fade's share
        std::optional<Fade> fade;
    };

    double Now() const;
    bool EnsureLoaded(std::string_view key);
    Voice NewVoice(std::string_view key, AudioGroup group, float volume, float pitch, bool loop) const;
    // Loads the clip and starts the voice, or queues it when it starts later; 0 when it cannot play.
    VoiceId Add(Voice voice);
    void Start(Voice& voice);
    float Effective(const Voice& voice) const;
    bool Sounding(const Voice& voice) const;
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    void ForgetEnded();
    void RefreshVolumes(AudioGroup group);
    void FadeOut(Voice& voice, float seconds);
    void StartMusic(std::string_view key, bool loop, float fadeSeconds);
    void StopVoiceNow(Voice& voice);

    const TimeState& time_;
    std::unique_ptr<AudioBackend> backend_;
    NullAudioBackend* recorder_ = nullptr;
    std::filesystem::path assets_ = "assets";
    std::map<std::string, bool, std::less<>> clips_;  // key -> loaded; false entries have been reported
    std::vector<Voice> voices_;
    VoiceId nextVoice_ = 1;
    VoiceId music_ = 0;
    std::string musicKey_;
    float soundVolume_ = 1.f;
    float musicVolume_ = 1.f;
};

}  // namespace engine
