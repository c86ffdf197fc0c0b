#include "game/world/checkout/PaymentModel.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "game/utility/EngineUtilityExtension.h"
#include "game/utility/PoolUtility.h"
#include "game/world/interact/InGamePointerControl.h"

void PaymentModel::OnEnable() {
    pointerControl = InGamePointerControl::Instance();
}

void PaymentModel::Update() {
    engine::RaycastHit hit;
    if (!pointerControl || !pointerControl->RaycastClick(hit) || !hit.collider) {
        return;
    }
    // The tap is taken either way: the tap catcher gives each press to one reader.
    if (PaymentModel* tapped = EngineUtilityExtension::TryGetObjectOfType<PaymentModel>(*hit.collider)) {
        PoolUtility::DeSpawnObject(&tapped->GetTransform());
    }
}
