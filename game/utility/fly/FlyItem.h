#pragma once

#include "engine/anim/ParticleEffect.h"
#include "game/utility/fly/FlyItemBase.h"

// A reward icon that bursts out in a small jump, pauses, then shoots into its target.
class FlyItem : public FlyItemBase {
public:
    // Set on the template; the trail is not driven by code.
    engine::Ref<engine::ParticleEffect> trail;
    float burstDuration = 0.1f;
    // Least and greatest burst distance, in world units.
    float minBurstMultiplier = 0.2f;
    float maxBurstMultiplier = 0.3f;
    float delayAfterBurst = 0.f;
    // Height of the burst's arc, in world units.
    float jumpPower = 60.f;

    // From its start position (at scale 0): a jump a random way and distance with the icon growing
    // to full size, the pause, then the flight to where the target is now. With the defaults it
    // arrives 0.6 s after it starts, plus delayBetween per index when staggered.
    void StartTween(std::function<void(int)> callBack) override;
};
