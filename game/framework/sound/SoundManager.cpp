#include "game/framework/sound/SoundManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace Grindle::Runtime {

const SoundManager::Sound* SoundManager::Find(std::string_view name) const {
    const auto found =
        std::find_if(sounds_.begin(), sounds_.end(), [name](const Sound& s) { return s.name == name; });
    return found == sounds_.end() ? nullptr : &*found;
}

void SoundManager::Play(std::string_view name, float volume, float delaySeconds) {
    const Sound* sound = Find(name);
    if (!sound) {
        engine::Log::Warning("SoundManager: no sound named '" + std::string(name) + "'");
        return;
    }
    float pitch = sound->pitch;
    if (sound->pitchVariation > 0.f) {
        pitch += variation_.Range(-sound->pitchVariation, sound->pitchVariation);
    }
    engine::Engine::Current().Audio().PlaySound(sound->name, volume * sound->volume, delaySeconds, pitch);
}

void SoundManager::StopAll(std::string_view name) {
    engine::Engine::Current().Audio().StopAll(name);
}

}  // namespace Grindle::Runtime
