#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/world/decoration/IMemeCatActivate.h"

// The cat on the counter: a wrong payment amount makes it play its meme, once while it plays.
class MemeCat : public engine::Component, public IMemeCatActivate {
public:
    engine::Ref<engine::Animator> animator;
    // The animator's trigger and the state it leads to.
    std::string animationName = "Meme";

    void Awake() override;
    void OnDestroy() override;
    void Activate() override;
};
