#pragma once

#include <string>

namespace Grindle::Runtime {

// Short named sound effects under the player's sound volume.
class ISound {
public:
    virtual ~ISound() = default;

    // The sound-effect volume, 0..1.
    virtual float Volume() const = 0;
    virtual void SetVolume(float value) = 0;
    virtual void Play(const std::string& audioKey, float delay = 0.f, float customVolume = 1.f) = 0;
    virtual void Stop(const std::string& audioKey) = 0;
};

}  // namespace Grindle::Runtime
