#pragma once

// A walker's look: loads its character model from the catalogue into the walker, keeps the model's
// hand cart, cart anchor, money hand and animator, and plays the walker's poses on that animator.

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

struct CharacterData;
class HandCart;

class CustomerVisual : public engine::Component {
public:
    static constexpr float kSpeedTweenSeconds = 0.4f;

    engine::Ref<HandCart> CustomerCart;
    engine::Ref<engine::Transform> CartPos;
    engine::Ref<engine::Transform> MoneyPos;
    engine::Ref<engine::Animator> Animator;
    const int animMove = engine::Animator::StringToHash("Speed");
    const int animPicking = engine::Animator::StringToHash("Picking");
    const int animHoldGoods = engine::Animator::StringToHash("HoldGoods");
    const int animGiveMoney = engine::Animator::StringToHash("GiveMoney");
    const int animThink = engine::Animator::StringToHash("Think");
    const int animBye = engine::Animator::StringToHash("Bye");
    const int animAngry = engine::Animator::StringToHash("Angry");
    const int animCheer = engine::Animator::StringToHash("Cheer");
    const int animTakeMoney = engine::Animator::StringToHash("TakeMoney");
    engine::Ref<engine::Transform> characterObj;
    // Called between the two waits of PlayAnimationTakeMoney: the change laid out for the walker is
    // taken away. The checkout sets it.
    std::function<void()> onMoneyTaken;

    engine::Transform* HandCartAnchor() const { return CartPos.Get(); }
    engine::Transform* HandMoney() const { return MoneyPos.Get(); }

    // Any model loaded before goes back to its pool first. False (logged) when the row's model is
    // missing from the catalogue or has no rig.
    bool LoadCharacter(const CharacterData& data);
    void DespawnCharacter();

    // "Speed" to 0 or 1 over 0.4 s; nothing without a model.
    void TweenSpeed(float speed);
    void PlayAnimationIdle() { TweenSpeed(0.f); }
    void PlayAnimationMove() { TweenSpeed(1.f); }
    void PlayAnimationPicking();
    void SetStateHoldingGoods(bool holding);
    void PlayAnimationGiveMoney(bool giveMoney);
    // The waits are not cancellable.
    engine::Task<void> PlayAnimationThink(float time);
    engine::Task<void> PlayAnimationTakeMoney();
    engine::Task<void> PlayAnimationBye();
};
