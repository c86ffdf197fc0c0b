#pragma once

// What a cashier model offers its holder: the animator that plays it and the renderer its outline
// goes on. Set on the model when it is built.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

class CashierRigMapper : public engine::Component {
public:
    engine::Ref<engine::Animator> Animator;
    engine::Ref<engine::MeshRenderer> MeshRenderer;
};
