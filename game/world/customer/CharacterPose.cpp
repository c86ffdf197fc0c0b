/*
 * Works out the pitch of four limbs at each late update from the animator's parameters and playing
 * states. One stride phase drives legs and arms; held goods then replace the swing of both arms,
 * and at most one gesture replaces the right arm.
 */
#include "game/world/customer/CharacterPose.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"

namespace {

// Degrees of pitch: negative lifts a hanging limb forward.
constexpr float kStride = 32.f;
constexpr float kArmSwing = 24.f;
constexpr float kHold = -70.f;
constexpr float kReach = -100.f;
constexpr float kHead = -150.f;
constexpr float kGive = -80.f;
constexpr float kWave = -165.f;
// Stride cycles per second at full speed.
constexpr float kStepRate = 1.6f;

void Pitch(engine::Transform* limb, float degrees, float roll = 0.f) {
    if (limb) {
        limb->SetLocalRotation(engine::math::Euler({degrees, 0.f, roll}));
    }
}

}  // namespace

void CharacterPose::LateUpdate() {
    engine::Animator* anim = animator.Get();
    if (!anim) {
        return;
    }
    static const int kSpeed = engine::Animator::StringToHash("Speed");
    static const int kHoldGoods = engine::Animator::StringToHash("HoldGoods");
    static const int kThink = engine::Animator::StringToHash("Think");
    static const int kGiveMoney = engine::Animator::StringToHash("GiveMoney");
    const float speed = anim->GetFloat(kSpeed);
    // The phase wraps at a full turn to stay small and precise. At speed 1, a frame of 0.1 s adds
    // 0.16 of a cycle, about 1 radian.
    phase_ = std::fmod(phase_ + engine::Time::DeltaTime() * kStepRate * 6.2831853f * speed, 6.2831853f);
    // Scaled by the speed as well, so the limbs of a stopped walker hang straight whatever the
    // phase.
    const float swing = std::sin(phase_) * speed;
    Pitch(leftLeg.Get(), swing * kStride);
    Pitch(rightLeg.Get(), -swing * kStride);

    float left = -swing * kArmSwing;
    float right = swing * kArmSwing;
    float rightRoll = 0.f;
    if (anim->GetBool(kHoldGoods)) {
        left = right = kHold;
    }
    // The first match wins, so picking hides thinking and giving; the left arm keeps holding or
    // swinging.
    if (anim->IsPlaying("Picking")) {
        right = kReach;
    } else if (anim->GetBool(kThink)) {
        right = kHead;
    } else if (anim->GetBool(kGiveMoney) || anim->IsPlaying("TakeMoney")) {
        right = kGive;
    } else if (anim->IsPlaying("Bye")) {
        right = kWave;
        // Two waves for each run of the animation: 25 degrees at 0.125 of it, -25 at 0.375.
        rightRoll = std::sin(anim->NormalizedTime() * 6.2831853f * 2.f) * 25.f;
    }
    Pitch(leftArm.Get(), left);
    Pitch(rightArm.Get(), right, rightRoll);
}
