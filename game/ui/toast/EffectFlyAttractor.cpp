/*
 * Keeps this object on its target icon and plays a particle burst on request. Start records the
 * frame, Update makes one deferred move, and Fly moves again before playing in case the icon has
 * shifted since.
 */
#include "game/ui/toast/EffectFlyAttractor.h"

#include "engine/anim/ParticleEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void EffectFlyAttractor::Start() {
    startFrame = engine::Time::FrameCount();
}

void EffectFlyAttractor::Update() {
    if (startFrame >= 0 && engine::Time::FrameCount() > startFrame) {
        // Back to -1 so that the move happens once and later frames skip it.
        startFrame = -1;
        MoveToTarget();
    }
}

void EffectFlyAttractor::Fly(::EffectFlyType type, const glm::vec3& position) {
    if (type != effectFlyType || !usageParticle || usageParticle->IsPlaying()) {
        return;
    }
    // Done before the emitter is placed, because moving this object would carry along an emitter
    // parented to it.
    MoveToTarget();
    if (usageParticleRect) {
        usageParticleRect->GetTransform().SetPosition(position);
        usageParticleRect->GetTransform().SetLocalScale(glm::vec3(kEmitterScale));
    }
    usageParticle->Play();
}

void EffectFlyAttractor::MoveToTarget() {
    if (dedicatedTarget) {
        GetTransform().SetPosition(dedicatedTarget->GetTransform().Position());
    }
}
