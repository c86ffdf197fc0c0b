#pragma once

// A cashier's model holder: spawns the look of its skin under itself and plays its animator's
// "Speed" (0 standing, 1 walking), "Wave" (a trigger) and "Checkout" (a bool).

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

struct CashierSkinData;
class AdditionalOutlineMono;

class CashierVisual : public engine::Component {
public:
    engine::Ref<AdditionalOutlineMono> outline;
    engine::Ref<engine::Animator> animator;
    const int moveHash = engine::Animator::StringToHash("Speed");
    const int waveHash = engine::Animator::StringToHash("Wave");
    const int checkoutHash = engine::Animator::StringToHash("Checkout");
    engine::Ref<engine::GameObject> skinObj;

    // The model at the skin's catalogue address; a missing model is logged and leaves none.
    void Init(const CashierSkinData& skin);
    // The model back to its pool.
    void DespawnModel();
    void PlayAnimWaving();
    void PlayAnimWalk();
    void PlayAnimIdle();
    void PlayAnimCheckout(bool active);
};
