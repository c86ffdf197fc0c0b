#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RandomSource.h"
#include "engine/serial/JsonMember.h"

namespace Grindle::Runtime {

// Plays the game's named sound effects on the engine's audio: each name has its own clip (the sound
// file of the same key), volume and pitch, and a pitch variation drawn afresh for every play.
class SoundManager : public engine::Component {
public:
    struct Sound {
        std::string name;
        float volume = 1.f;
        float pitch = 1.f;
        // The pitch of a play lies within pitch ± pitchVariation.
        float pitchVariation = 0.f;

        static constexpr auto kJsonMembers =
            std::tuple{engine::JsonMember{"name", &Sound::name}, engine::JsonMember{"volume", &Sound::volume},
                       engine::JsonMember{"pitch", &Sound::pitch},
                       engine::JsonMember{"pitchVariation", &Sound::pitchVariation}};
    };

    explicit SoundManager(std::vector<Sound> sounds) : sounds_(std::move(sounds)) {}

    // The named sound at `volume` times its own volume, after delaySeconds; a name that is not in
    // the catalogue is logged and not played.
    void Play(std::string_view name, float volume, float delaySeconds);
    // Every voice of the name, delayed ones included.
    void StopAll(std::string_view name);

private:
    const Sound* Find(std::string_view name) const;

    std::vector<Sound> sounds_;
    // Its own stream, so whether a sound plays never moves the game's random draws.
    engine::SeededRandomSource variation_{0x50554e44u};
};

}  // namespace Grindle::Runtime
