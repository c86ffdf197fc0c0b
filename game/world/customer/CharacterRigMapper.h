#pragma once

// The parts of a character model that its walker drives: the hand cart, the cart anchor, the money
// hand and the animator. Set where the model is built.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class HandCart;

// A kept reference to a transform, empty once its object is destroyed.
inline engine::Ref<engine::Transform> TransformRef(engine::Transform* transform) {
    return transform ? engine::Ref<engine::Transform>::Of(&transform->GetGameObject(), transform)
                     : engine::Ref<engine::Transform>();
}

class CharacterRigMapper : public engine::Component {
public:
    engine::Ref<HandCart> CustomerCart;
    engine::Ref<engine::Transform> CartPos;
    engine::Ref<engine::Transform> MoneyPos;
    engine::Ref<engine::Animator> Animator;
};
