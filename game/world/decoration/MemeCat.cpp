/*
 * Turns a published message into a sound and an animation, subscribed from Awake to OnDestroy
 * rather than per enable.
 */
#include "game/world/decoration/MemeCat.h"

#include "game/utility/UXUtility.h"

void MemeCat::Awake() {
    Fennick::Soft::Message::Use<std::string>().With(this).Sub(IMemeCatActivate::MemeCat);
}

void MemeCat::OnDestroy() {
    Fennick::Soft::Message::Use<std::string>().With(this).UnSub(IMemeCatActivate::MemeCat);
}

void MemeCat::Activate() {
    // Returning before the sound keeps repeats from stacking it over a running animation.
    if (!animator || animator->IsPlaying(animationName)) {
        return;
    }
    UXUtility::PlaySfx("cat_meme");
    animator->SetTrigger(animationName);
}
