#include "game/content/DemoWanderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"

void DemoWanderer::Update() {
    // The navmesh is built in the first physics step, so the agent may not stand on it yet.
    auto* agent = GetComponent<engine::NavMeshAgent>();
    if (!agent || !agent->IsOnNavMesh()) {
        return;
    }
    if (!agent->HasPath() ||
        (!agent->PathPending() && agent->RemainingDistance() <= agent->StoppingDistance() + 0.05f)) {
        PickNext();
    }
}

void DemoWanderer::PickNext() {
    if (auto* agent = GetComponent<engine::NavMeshAgent>(); agent && !points_.empty()) {
        agent->SetDestination(engine::Random::Element(points_));
    }
}
