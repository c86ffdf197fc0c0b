#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The backend with no device: it plays nothing and writes down what it was asked to play. A voice
// counts as playing for its clip's length (read from the file's header) divided by its pitch, or
// until stopped if it loops, on the clock it is given (the engine's unscaled time).
class NullAudioBackend : public AudioBackend {
public:
    static constexpr int kChannels = 32;

    struct PlayRecord {
        std::string key;
        float volume;
        float pitch;
        bool loop;
        double time;
        int channel;
    };
    struct StopRecord {
        std::string key;
        double time;
        int channel;
    };
    struct Voice {
        std::string key;
        float volume;
        float pitch;
        bool loop;
        double startTime;
        double seconds;  // as heard, after the pitch
    };

    explicit NullAudioBackend(std::function<double()> clock);

    std::string_view Name() const override { return "null"; }
    bool Load(const std::string& key, const std::filesystem::path& file, std::string& error) override;
    int Play(const std::string& key, float volume, float pitch, bool loop) override;
    void SetVolume(int channel, float volume) override;
    void Stop(int channel) override;
    bool IsPlaying(int channel) const override;

    const std::vector<PlayRecord>& Plays() const { return plays_; }
    const std::vector<StopRecord>& Stops() const { return stops_; }
    // The voice sounding on a channel now; nothing when the channel is free.
    const Voice* VoiceOn(int channel) const;
    // The sounding voice of a key (the most recently started when several are).
    const Voice* VoiceOf(const std::string& key) const;
    int PlayingCount() const;
    std::optional<double> ClipSeconds(const std::string& key) const;

private:
    std::function<double()> clock_;
    std::map<std::string, double, std::less<>> clips_;
    std::array<std::optional<Voice>, kChannels> channels_;
    std::vector<PlayRecord> plays_;
    std::vector<StopRecord> stops_;
};

}  // namespace engine
