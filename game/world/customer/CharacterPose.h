#pragma once

// Poses a character model's limbs from its animator: legs and arms swing with "Speed", both arms
// hold forward with "HoldGoods", the right arm reaches out while "Picking" plays, goes to the head
// with "Think", holds out with "GiveMoney" and "TakeMoney", and waves while "Bye" plays.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class CharacterPose : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    // Pivots at the shoulders and hips; limbs hang down from them.
    engine::Ref<engine::Transform> leftArm;
    engine::Ref<engine::Transform> rightArm;
    engine::Ref<engine::Transform> leftLeg;
    engine::Ref<engine::Transform> rightLeg;

    void LateUpdate() override;

private:
    float phase_ = 0.f;
};
