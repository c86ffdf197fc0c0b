/*
 * Spawns a pooled character model under the walker, copies the references held by its rig and
 * drives poses through the rig's animator. LoadCharacter comes first, since the pose methods take
 * their animator from it. Without a live animator they set nothing, yet the timed ones still wait
 * their full time, so a caller awaiting them keeps the same pace.
 */
#include "game/world/customer/CustomerVisual.h"

#include "engine/assets/Prefab.h"
#include "engine/async/Delay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/tables/CharacterData.h"
#include "game/utility/AnimatorTweenExtensions.h"
#include "game/utility/PoolUtility.h"
#include "game/utility/assets/CatalogAssetsStaticLoader.h"
#include "game/world/customer/CharacterRigMapper.h"
#include "game/world/customer/HandCart.h"

bool CustomerVisual::LoadCharacter(const CharacterData& data) {
    DespawnCharacter();
    const auto prefab = CatalogAssetsStaticLoader::LoadAsset<engine::Prefab>(data.VisualPath);
    if (!prefab) {
        engine::Log::Error("CustomerVisual: no character model " + data.VisualPath);
        return false;
    }
    engine::Transform* model = PoolUtility::SpawnObject(*prefab, &GetTransform());
    if (!model) {
        return false;
    }
    // Stored before the rig check, so a model that turns out to have no rig is still returned to
    // the pool by the next DespawnCharacter.
    characterObj = TransformRef(model);
    model->SetLocalPosition(glm::vec3(0.f));
    model->SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    auto* rig = model->GetGameObject().GetComponent<CharacterRigMapper>();
    if (!rig) {
        engine::Log::Error("CustomerVisual: character model " + data.VisualPath + " has no rig");
        return false;
    }
    CustomerCart = rig->CustomerCart;
    CartPos = rig->CartPos;
    MoneyPos = rig->MoneyPos;
    Animator = rig->Animator;
    return true;
}

void CustomerVisual::DespawnCharacter() {
    if (engine::Transform* model = characterObj.Get()) {
        PoolUtility::DeSpawnObject(model);
    }
    characterObj.Reset();
}

void CustomerVisual::TweenSpeed(float speed) {
    if (engine::Animator* animator = Animator.Get()) {
        AnimatorTweenExtensions::TweenFloat(*animator, animMove, speed, kSpeedTweenSeconds);
    }
}

void CustomerVisual::PlayAnimationPicking() {
    if (engine::Animator* animator = Animator.Get()) {
        animator->SetTrigger(animPicking);
    }
}

void CustomerVisual::SetStateHoldingGoods(bool holding) {
    if (engine::Animator* animator = Animator.Get()) {
        animator->SetBool(animHoldGoods, holding);
    }
}

void CustomerVisual::PlayAnimationGiveMoney(bool giveMoney) {
    if (engine::Animator* animator = Animator.Get()) {
        animator->SetBool(animGiveMoney, giveMoney);
    }
}

engine::Task<void> CustomerVisual::PlayAnimationThink(float time) {
    // The walker can be destroyed during the wait, so the code after it goes through this
    // reference and skips the reset when it is gone.
    engine::Ref<CustomerVisual> self(this);
    if (engine::Animator* animator = Animator.Get()) {
        animator->SetBool(animThink, true);
    }
    co_await engine::Delay(time);
    if (engine::Animator* animator = self ? self->Animator.Get() : nullptr) {
        animator->SetBool(self->animThink, false);
    }
}

engine::Task<void> CustomerVisual::PlayAnimationTakeMoney() {
    engine::Ref<CustomerVisual> self(this);
    if (engine::Animator* animator = Animator.Get()) {
        animator->SetTrigger(animTakeMoney);
    }
    // The callback runs 0.8 s in and the task ends 0.6 s later, 1.4 s in total. With the walker
    // gone or no callback set, only the call is skipped; the second wait still runs.
    co_await engine::Delay(0.8);
    if (self && self->onMoneyTaken) {
        self->onMoneyTaken();
    }
    co_await engine::Delay(0.6);
}

engine::Task<void> CustomerVisual::PlayAnimationBye() {
    if (engine::Animator* animator = Animator.Get()) {
        animator->SetTrigger(animBye);
    }
    // No member is touched after this wait, so no reference to the walker is kept.
    co_await engine::Delay(0.8);
}
