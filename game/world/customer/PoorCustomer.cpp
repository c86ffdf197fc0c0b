/*
 * Runs a passer-by from roam walk to shelves to exit as one chain of awaited steps. IsRoaming
 * links the two sides: the walk reads it by reference each frame, and the entrance trigger clears
 * it to turn the visitor in.
 */
#include "game/world/customer/PoorCustomer.h"

#include "engine/physics/Collider.h"
#include "game/world/clock/GameClock.h"
#include "game/world/customer/CharacterNavAgent.h"
#include "game/world/customer/CustomerVisual.h"
#include "game/world/customer/PathHolder.h"
#include "game/world/customer/WalkerSteps.h"
#include "game/world/spawner/Spawner.h"

void PoorCustomer::Init() {
    int index = 0;
    PathHolder* paths = PathHolder::Instance();
    // A missing holder or path is not handled here; LoadLook tests for it and ends the visitor
    // before the walk dereferences it.
    path = paths ? paths->GetRandomPath(index) : nullptr;
    if (LoadLook()) {
        RunAction().Forget();
    }
}

engine::Task<void> PoorCustomer::RunAction() {
    co_await MoveWithPath();
    // Still roaming after the walk means the path's end was reached and End has already despawned
    // the visitor, so nothing more may run on it.
    if (IsRoaming) {
        co_return;
    }
    co_await GoShopping();
    co_await MoveOut();
}

engine::Task<void> PoorCustomer::MoveWithPath() {
    IsRoaming = true;
    Agent->ActiveAgent(false);
    customerVisual->PlayAnimationMove();
    // Awaited outside the condition: GCC 12 mishandles a task awaited inside one.
    const bool reachedEnd = co_await WalkerSteps::Roam(GetTransform(), *path, distanceTravelled, speed,
                                                       IsRoaming, GetDestroyCancellationToken());
    if (reachedEnd) {
        End();
    }
}

void PoorCustomer::OnTriggerEnter(engine::Collider& other) {
    // Once the visitor has turned in, further entrance contacts change nothing.
    if (!IsRoaming || !other.GetGameObject().CompareTag(kEntranceTag)) {
        return;
    }
    const GameClock* clock = GameClock::Instance();
    const Spawner* spawner = Spawner::Instance();
    if (clock && clock->IsStoreOpening() && spawner && spawner->CanReceivePoorCustomer()) {
        IsRoaming = false;
    }
}
