#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/serial/JsonMember.h"
#include "game/framework/services/IInitialize.h"
#include "game/framework/services/IService.h"
#include "game/framework/sound/ISound.h"
#include "game/framework/sound/SoundManager.h"

namespace Grindle::Runtime {

// The sound-effect service: plays named sounds through the sound manager at the player's sound
// volume, the "GameSound" preference. At start-up it puts the manager, with the catalogue of sounds
// from its settings, on the persistent object [Sound] under "[Global Services]".
class SoundEffectService : public Vantor::Dravo::Runtime::IService<ISound>,
                           public ISound,
                           public Vantor::Dravo::Runtime::IInitialize<> {
public:
    static constexpr const char* kVolumeKey = "GameSound";
    static constexpr const char* kManagerObjectName = "[Sound]";

    float Volume() const override { return volume; }
    // Written to the preferences at once.
    void SetVolume(float value) override;
    // Nothing without a sound manager or with the volume at 0 or below. customVolume is not applied:
    // the service volume alone sets the loudness (every caller passes 1).
    void Play(const std::string& audioKey, float delay = 0.f, float customVolume = 1.f) override;
    void Stop(const std::string& audioKey) override;

    void OnInitialize() override;

    // The manager in use; nullptr once its object is gone.
    SoundManager* Manager() const { return manager_.Get(); }

private:
    float volume = 1.f;
    std::vector<SoundManager::Sound> sounds;
    engine::Ref<SoundManager> manager_;

public:
    static constexpr auto kJsonMembers =
        std::tuple{engine::JsonMember{"sounds", &SoundEffectService::sounds}};
};

}  // namespace Grindle::Runtime
