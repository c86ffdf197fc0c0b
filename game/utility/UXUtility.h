#pragma once

#include <string>

#include "game/utility/VibrateStyle.h"

// Sound effects, background music and vibration by one call each, through the global services.
// With a service not registered the call does nothing.
class UXUtility {
public:
    UXUtility() = delete;

    static void PlaySfx(const std::string& audioKey, float delay = 0.f, float customVolume = 1.f);
    static void Stop(const std::string& audioKey);
    // An index into the music controller's clip list; one past it is logged and nothing plays.
    static void PlayBgm(int indexTrack, float transitionTime = 0.f, bool loop = true);
    // Medium and Heavy make the matching impact, any other value a light one.
    static void Vibrate(VibrateStyle vibrateStyle = VibrateStyle::Light);
};
