#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/GameTestWorld.h"
#include "game/framework/RegisterFrameworkServiceTypes.h"
#include "game/framework/services/Service.h"
#include "game/framework/sound/ISound.h"
#include "game/framework/sound/Music.h"
#include "game/framework/sound/MusicController.h"
#include "game/utility/startup/RegisterGameUtilityServiceTypes.h"

namespace testing_support {

// A run booted from the shipped global-services list and asset catalogue, on the recording audio
// backend, stepped in frames of one music tick (0.02 s, also the fixed step).
class SoundServicesWorld : public GameTestWorld {
protected:
    static constexpr double kTick = 0.02;

    SoundServicesWorld() {
        framework::RegisterFrameworkServiceTypes();
        RegisterGameUtilityServiceTypes();
        GetEngine().Assets().SetRoot(SHOP_ASSETS_DIR);
        GetEngine().Audio().SetAssetsDirectory(SHOP_ASSETS_DIR);
        engine::Time::SetFixedDeltaTime(0.02f);
    }

    static void Boot() { Vantor::Dravo::Runtime::Service::OnAfterAssembliesLoaded(); }

    static Vantor::Dravo::Runtime::Music& MusicService() {
        auto* music = dynamic_cast<Vantor::Dravo::Runtime::Music*>(
            Vantor::Dravo::Runtime::Service::Get<Vantor::Dravo::Runtime::IMusic>());
        EXPECT_NE(music, nullptr);
        return *music;
    }
    static Vantor::Dravo::Runtime::MusicController& Controller() {
        return *Vantor::Dravo::Runtime::Service::Get<Vantor::Dravo::Runtime::MusicController>();
    }
    static Grindle::Runtime::ISound& Sound() {
        return *Vantor::Dravo::Runtime::Service::Get<Grindle::Runtime::ISound>();
    }

    static std::vector<engine::AudioSource*> TrackSources() {
        engine::GameObject* context = engine::GameObject::Find("[Music]");
        return context ? context->GetComponents<engine::AudioSource>() : std::vector<engine::AudioSource*>{};
    }

    engine::NullAudioBackend& Recorder() { return *GetEngine().Audio().Recorder(); }
    // The volume the device is given for the clip's voice; -1 when the clip is not sounding.
    float Heard(const std::string& clip) {
        const engine::NullAudioBackend::Voice* voice = Recorder().VoiceOf(clip);
        return voice ? voice->volume : -1.f;
    }

    void Tick(int ticks = 1) { Step(ticks, kTick); }
};

}  // namespace testing_support
