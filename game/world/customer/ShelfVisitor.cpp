/*
 * Carries a visitor through its shelf visits and out again. GoShopping repeats VisitCabin, which
 * claims a waiting point, walks there, thinks and frees the point; MoveOut then returns to the
 * path and follows it to the end. The cursor and the two current references are the state shared
 * between these steps. LoadLook must succeed first, because the later steps use the agent, visual
 * and path without testing them.
 */
#include "game/world/customer/ShelfVisitor.h"

#include "engine/core/Log.h"
#include "engine/core/OperationCanceled.h"
#include "engine/core/Random.h"
#include "game/world/customer/CharacterNavAgent.h"
#include "game/world/customer/CustomerVisual.h"
#include "game/world/customer/WalkerSteps.h"
#include "game/world/shelf/CustomerPosition.h"
#include "game/world/shelf/ICabin.h"
#include "game/world/spawner/Spawner.h"

bool ShelfVisitor::LoadLook() {
    const CharacterData* look = WalkerSteps::RandomCharacter();
    if (!look || !customerVisual || !Agent || !path) {
        engine::Log::Warning("ShelfVisitor: a visitor without a look, body or path is sent back");
        End();
        return false;
    }
    if (!customerVisual->LoadCharacter(*look)) {
        End();
        return false;
    }
    return true;
}

engine::Task<void> ShelfVisitor::GoShopping() {
    customerVisual->PlayAnimationMove();
    currentPoint_.Reset();
    currentCabin_.Reset();
    // With three free shelves the visits leave the cursor at 1, then 2, and 2 < 2 stops the loop
    // before the third. If the second shelf is taken, the second scan passes it and claims the
    // third.
    cursor_ = 0;
    // Awaited outside the loop's condition: GCC 12 mishandles a task awaited inside a condition.
    bool visited = co_await VisitCabin();
    // The list is read live: shelves placed meanwhile count.
    while (visited && Spawner::Instance() &&
           cursor_ < static_cast<int>(Spawner::Instance()->Cabins.size()) - 1) {
        visited = co_await VisitCabin();
    }
}

void ShelfVisitor::ChooseCabin() {
    currentPoint_.Reset();
    Spawner* spawner = Spawner::Instance();
    if (!spawner) {
        return;
    }
    const auto& cabins = spawner->Cabins;
    while (cursor_ < static_cast<int>(cabins.size())) {
        const engine::Ref<ICabin>& cabin = cabins[static_cast<std::size_t>(cursor_)];
        // Advanced before the tests, so a shelf that is gone or occupied is passed over once and
        // not tried again by the next scan.
        ++cursor_;
        if (!cabin) {
            continue;
        }
        currentCabin_ = cabin;
        CustomerPosition* point = cabin->GetWaitingPosition();
        if (point && !point->IsOccupied) {
            // Claimed before the walk begins, so another visitor scanning meanwhile skips this
            // point.
            point->IsOccupied = true;
            currentPoint_ = point;
            return;
        }
    }
}

engine::Task<bool> ShelfVisitor::VisitCabin() {
    ChooseCabin();
    CustomerPosition* point = currentPoint_.Get();
    if (!point) {
        co_return false;
    }
    Agent->ActiveAgent(true);
    co_await Agent->MoveToTarget(point->Coor(), GetDestroyCancellationToken());
    if (ICabin* cabin = currentCabin_.Get()) {
        WalkerSteps::TurnToward(GetTransform(), cabin->GetTransform().Position());
    }
    // Tracks whether this visitor still exists after the wait. The check must come before any
    // member is touched, and the exception also keeps GoShopping and its caller from continuing
    // into MoveOut.
    engine::Ref<ShelfVisitor> self(this);
    co_await Thinking();
    if (!self) {
        // The visual's think wait outlives a visitor destroyed with its scene; its flow ends here.
        throw engine::OperationCanceled();
    }
    // Read again through the reference, since the point may have been destroyed while the visitor
    // was thinking; the raw pointer from before the wait would not show that.
    if (CustomerPosition* claimed = currentPoint_.Get()) {
        claimed->IsOccupied = false;
    }
    customerVisual->PlayAnimationMove();
    co_return true;
}

engine::Task<void> ShelfVisitor::Thinking() {
    co_await customerVisual->PlayAnimationThink(engine::Random::Range(thinkMin_, thinkMax_));
}

engine::Task<void> ShelfVisitor::MoveOut() {
    Agent->ActiveAgent(true);
    customerVisual->PlayAnimationMove();
    // Aims a little ahead of where the path was left: at speed 1.1 the distance grows by 0.55, so
    // a visitor that turned in at 10 rejoins at 10.55.
    distanceTravelled += speed * kRejoinSeconds;
    const engine::CancellationToken token = GetDestroyCancellationToken();
    co_await Agent->MoveToTarget(path->GetPointAtDistance(distanceTravelled), token);
    // The agent is switched off before the path steps start setting the transform directly.
    Agent->ActiveAgent(false);
    co_await WalkerSteps::FollowPathToEnd(GetTransform(), *path, distanceTravelled, speed, token);
    End();
}

void ShelfVisitor::End() {
    // Init does not reset the distance, so it must be zeroed here for the next use from the pool
    // to start at the path's beginning.
    distanceTravelled = 0.f;
    WalkerSteps::Despawn(GetTransform(), customerVisual.Get());
}
