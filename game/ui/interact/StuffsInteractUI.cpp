/*
 * Fills a circle during a hold, opens the placement panel on binding, and puts the object down on
 * confirmation if it can stand there.
 */
#include "game/ui/interact/StuffsInteractUI.h"

#include "engine/async/NextPhysicsStep.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

engine::Task<void> StuffsInteractUI::ActivePattern(engine::CancellationToken token) {
    float elapsed = 0.f;
    ShowCircle(true);
    while (elapsed < activeTime) {
        // The step is added before the wait, so the circle runs one step ahead: with 0.02 s steps
        // the first fill is 0.02 / 1.5, about 0.013.
        elapsed += engine::Time::FixedDeltaTime();
        if (progressCircle) {
            progressCircle->SetFillAmount(elapsed / activeTime);
        }
        co_await engine::NextPhysicsStep(token);
    }
}

void StuffsInteractUI::OnBind() {
    PlacementInteractUI::OnBind();
    ShowCircle(false);
}

void StuffsInteractUI::Place() {
    MovableStuffsInteract* action = UserAction();
    IMovableObject* moved = InteractModel();
    if (!action || !moved || !moved->CanPlace()) {
        return;
    }
    action->Place();
    IStoreSpawner::ShowFloorGrid(false);
}

void StuffsInteractUI::ShowCircle(bool show) {
    if (progressCircle) {
        progressCircle->GetGameObject().SetActive(show);
    }
}
