#include "game/utility/VibrateService.h"

#include "engine/platform/Haptics.h"
#include "engine/prefs/PlayerPrefs.h"

void VibrateService::OnInitialize() {
    vibrateOn = engine::PlayerPrefs::GetInt(kPrefKey, 1) == 1;
}

void VibrateService::SetVibrateStatus(bool value) {
    vibrateOn = value;
    engine::PlayerPrefs::SetInt(kPrefKey, value ? 1 : 0);
}

void VibrateService::VibrateLight() {
    if (vibrateOn) {
        engine::Haptics::Play(engine::HapticImpact::Light);
    }
}

void VibrateService::VibrateMedium() {
    if (vibrateOn) {
        engine::Haptics::Play(engine::HapticImpact::Medium);
    }
}

void VibrateService::VibrateHeavy() {
    if (vibrateOn) {
        engine::Haptics::Play(engine::HapticImpact::Heavy);
    }
}
