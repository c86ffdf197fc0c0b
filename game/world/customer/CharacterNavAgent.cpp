/*
 * Steers a walker through a navigation agent that may be missing or switched off; without one the
 * calls do nothing. MoveToTarget polls the agent at each physics step and keeps two counts, one
 * for standing off the mesh and one for walks the agent has dropped. It completes on arrival and
 * on giving up alike, so a caller cannot tell the two apart.
 */
#include "game/world/customer/CharacterNavAgent.h"

#include <glm/geometric.hpp>

#include "engine/async/NextPhysicsStep.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void CharacterNavAgent::ActiveAgent(bool active) {
    if (agent) {
        agent->SetEnabled(active);
    }
}

void CharacterNavAgent::Teleport(const glm::vec3& position, const glm::quat&) {
    if (!agent) {
        return;
    }
    // An agent out of the crowd takes the transform's place when it joins.
    if (!agent->Warp(position)) {
        GetTransform().SetPosition(position);
    }
}

void CharacterNavAgent::SetSpeed(float speed) {
    if (!agent) {
        return;
    }
    const glm::vec3 velocity = agent->Velocity();
    const float length = glm::length(velocity);
    // Keeps the direction and changes the length: (3, 0, 4) at speed 2 becomes (1.2, 0, 1.6). A
    // standing agent has no direction to keep, and dividing by its length would blow up.
    agent->SetVelocity(length > kStandingSpeed ? velocity * (speed / length) : glm::vec3(0.f));
}

void CharacterNavAgent::SetTarget(const glm::vec3& position) {
    if (agent) {
        agent->SetDestination(position);
    }
}

engine::Task<void> CharacterNavAgent::MoveToTarget(glm::vec3 position, engine::CancellationToken token) {
    engine::Ref<CharacterNavAgent> self(this);
    bool asked = false;
    int giveUps = 0;
    int idleSteps = 0;
    int offMeshSteps = 0;
    while (true) {
        // Looked up again at each step, since the component or its agent may be destroyed during
        // the wait.
        engine::NavMeshAgent* body = self ? self->agent.Get() : nullptr;
        if (!body) {
            co_return;
        }
        if (!asked && body->IsActiveAndEnabled() && body->IsOnNavMesh()) {
            body->SetDestination(position);
            asked = true;
        }
        if (asked && glm::distance(body->NextPosition(), position) < kArrivalDistance) {
            co_return;
        }
        if (body->IsActiveAndEnabled() && !body->HasPath()) {
            if (!body->IsOnNavMesh()) {
                // Switched on where there is no mesh (yet): it joins the crowd once there is one.
                if (++offMeshSteps > kOffMeshSteps) {
                    engine::Log::Warning("CharacterNavAgent: " + self->GetGameObject().Name() +
                                         " stands off the navigation mesh; it goes on from there");
                    co_return;
                }
            } else if (++idleSteps >= kRetrySteps) {
                // The crowd gave the walk up: ask again from here, a few times.
                idleSteps = 0;
                // Four retries are allowed; the fifth dropped walk ends the move, after at least 5
                // x 25 = 125 steps without a path.
                if (++giveUps > kMaxGiveUps) {
                    engine::Log::Warning("CharacterNavAgent: " + self->GetGameObject().Name() +
                                         " cannot reach its target; it goes on from where it stands");
                    co_return;
                }
                body->SetDestination(position);
            }
        } else {
            idleSteps = 0;
        }
        co_await engine::NextPhysicsStep(token);
    }
}
