/*
 * Spawns a pooled model for a skin beneath this component, takes the animator and outline renderer
 * from the model's CashierRigMapper, and passes animation requests on to that animator. Init must
 * come before the animation calls, which do nothing without an animator. DespawnModel must come
 * before another Init, which replaces skinObj without returning the old model.
 */
#include "game/world/staff/CashierVisual.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "game/data/tables/CashierSkinData.h"
#include "game/utility/PoolUtility.h"
#include "game/utility/assets/CatalogAssetsStaticLoader.h"
#include "game/world/outline/AdditionalOutlineMono.h"
#include "game/world/staff/CashierRigMapper.h"

void CashierVisual::Init(const CashierSkinData& skin) {
    const auto prefab = CatalogAssetsStaticLoader::LoadAsset<engine::Prefab>(skin.VisualPath);
    engine::Transform* model = prefab ? PoolUtility::SpawnObject(*prefab, &GetTransform()) : nullptr;
    if (!model) {
        engine::Log::Error("CashierVisual: no cashier model " + skin.VisualPath);
        return;
    }
    model->SetLocalPosition(glm::vec3(0.f));
    // The quaternion takes w first, so this is no rotation: the model faces as its holder does.
    model->SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    skinObj = &model->GetGameObject();
    auto* rig = model->GetGameObject().GetComponent<CashierRigMapper>();
    animator = rig ? rig->Animator.Get() : nullptr;
    if (outline) {
        // Drops the previous model's renderer, which would otherwise stay in the outline after a
        // new skin is set.
        outline->Renderers.clear();
        if (rig && rig->MeshRenderer) {
            outline->Renderers.emplace_back(rig->MeshRenderer.Get());
        }
    }
}

void CashierVisual::DespawnModel() {
    if (engine::GameObject* model = skinObj.Get()) {
        PoolUtility::DeSpawnObject(&model->GetTransform());
    }
    // Clearing both references keeps later animation calls off a model that is back in the pool,
    // and makes a second despawn harmless.
    skinObj.Reset();
    animator.Reset();
}

void CashierVisual::PlayAnimWaving() {
    if (animator) {
        animator->SetTrigger(waveHash);
    }
}

void CashierVisual::PlayAnimWalk() {
    if (animator) {
        animator->SetFloat(moveHash, 1.f);
    }
}

void CashierVisual::PlayAnimIdle() {
    if (animator) {
        animator->SetFloat(moveHash, 0.f);
    }
}

void CashierVisual::PlayAnimCheckout(bool active) {
    if (animator) {
        animator->SetBool(checkoutHash, active);
    }
}
