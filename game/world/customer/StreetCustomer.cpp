/*
 * Moves a pedestrian along a street path, one step per frame, then returns it to the pool. Init
 * starts the walk only when path, look and visual are present and the model loads; otherwise it
 * goes straight to End, which therefore has to cope with a missing visual.
 */
#include "game/world/customer/StreetCustomer.h"

#include "engine/async/NextFrame.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/world/customer/CustomerVisual.h"
#include "game/world/customer/PathHolder.h"
#include "game/world/customer/WalkerSteps.h"

void StreetCustomer::Init() {
    PathHolder* paths = PathHolder::Instance();
    path = paths ? paths->GetRandomPathStreet() : nullptr;
    const CharacterData* look = WalkerSteps::RandomCharacter();
    if (!path || !look || !customerVisual) {
        engine::Log::Warning("StreetCustomer: a pedestrian without a path, look or visual is sent back");
        End();
        return;
    }
    if (!customerVisual->LoadCharacter(*look)) {
        End();
        return;
    }
    MoveWithPath().Forget();
}

engine::Task<void> StreetCustomer::MoveWithPath() {
    customerVisual->PlayAnimationMove();
    const engine::CancellationToken token = GetDestroyCancellationToken();
    while (distanceTravelled < path->Length()) {
        // The last step may overshoot the length; PlaceOnPath then holds the walker at the end
        // point for one frame before the loop ends.
        distanceTravelled += speed * engine::Time::DeltaTime();
        WalkerSteps::PlaceOnPath(GetTransform(), *path, distanceTravelled);
        co_await engine::NextFrame(token);
    }
    End();
}

void StreetCustomer::End() {
    // Neither Init nor the walk resets this, so a reused pedestrian relies on starting from zero
    // here.
    distanceTravelled = 0.f;
    WalkerSteps::Despawn(GetTransform(), customerVisual.Get());
}
