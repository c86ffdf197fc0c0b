/*
 * Opens the price list on a tap, then drops further taps until a delayed call clears the flag.
 */
#include "game/ui/pricelist/AllPriceTagBtn.h"

#include "engine/core/Ref.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/ui/pricelist/AllPriceTagPopUp.h"

void AllPriceTagBtn::OnClick() {
    if (inClickCooldown) {
        return;
    }
    AllPriceTagPopUp::Open();
    inClickCooldown = true;
    engine::Engine::Current()
        .Tweens()
        .DelayedCall(kCooldownSeconds,
                     [self = engine::Ref<AllPriceTagBtn>(this)] {
                         // The button may be destroyed before the delay ends, so the callback
                         // tests its Ref first.
                         if (self) {
                             self->inClickCooldown = false;
                         }
                     })
        .SetTarget(this);
}
