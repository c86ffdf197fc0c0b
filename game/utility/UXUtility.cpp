#include "game/utility/UXUtility.h"

#include <string>

#include "engine/core/Log.h"
#include "game/framework/services/Container.h"
#include "game/framework/sound/ISound.h"
#include "game/framework/sound/MusicController.h"
#include "game/utility/VibrateService.h"

using Vantor::Dravo::Runtime::Container;

void UXUtility::PlaySfx(const std::string& audioKey, float delay, float customVolume) {
    if (Grindle::Runtime::ISound* sound = Container<Grindle::Runtime::ISound>::Impl) {
        sound->Play(audioKey, delay, customVolume);
    }
}

void UXUtility::Stop(const std::string& audioKey) {
    if (Grindle::Runtime::ISound* sound = Container<Grindle::Runtime::ISound>::Impl) {
        sound->Stop(audioKey);
    }
}

void UXUtility::PlayBgm(int indexTrack, float transitionTime, bool loop) {
    using Vantor::Dravo::Runtime::MusicController;
    MusicController* music = Container<MusicController>::Impl;
    if (!music) {
        return;
    }
    if (indexTrack < 0 || static_cast<std::size_t>(indexTrack) >= music->MusicClips().size()) {
        engine::Log::Warning("Music track " + std::to_string(indexTrack) + " is not played: there are " +
                             std::to_string(music->MusicClips().size()) + " music clips");
        return;
    }
    music->PlayMainTrack(indexTrack, transitionTime, loop);
}

void UXUtility::Vibrate(VibrateStyle vibrateStyle) {
    VibrateService* vibrate = Container<VibrateService>::Impl;
    if (!vibrate) {
        return;
    }
    switch (vibrateStyle) {
        case VibrateStyle::Medium:
            vibrate->VibrateMedium();
            break;
        case VibrateStyle::Heavy:
            vibrate->VibrateHeavy();
            break;
        default:
            vibrate->VibrateLight();
            break;
    }
}
