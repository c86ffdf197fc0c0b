#pragma once

// The walkers' navigation body: an IAgent on the navigation-mesh agent of the same object.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/world/customer/IAgent.h"

class CharacterNavAgent : public engine::Component, public IAgent {
public:
    // Within this of the target a walk has arrived.
    static constexpr float kArrivalDistance = 0.1f;
    // Below this a velocity is taken as standing.
    static constexpr float kStandingSpeed = 0.00001f;
    static constexpr int kMaxGiveUps = 4;
    // Physics steps between a given-up walk and asking again.
    static constexpr int kRetrySteps = 25;
    // Physics steps a switched-on agent may wait to join the mesh.
    static constexpr int kOffMeshSteps = 250;

    engine::Ref<engine::NavMeshAgent> agent;

    void Init() override {}
    void ActiveAgent(bool active) override;
    // The rotation is left to the walker.
    void Teleport(const glm::vec3& position, const glm::quat& rotation) override;
    void SetSpeed(float speed) override;
    void SetTarget(const glm::vec3& position) override;
    // Tested at every physics step. A walk the agent gives up (the stall rule ends every walk that
    // stops making progress) is asked again from where it stands a moment later, so the walker
    // still arrives once the way clears (a shelf moved out of it, a walker gone from its place).
    // After kMaxGiveUps such walks the move completes where the walker stands, so that no walker
    // waits for ever on a point that a moved shelf has made unreachable.
    engine::Task<void> MoveToTarget(glm::vec3 position, engine::CancellationToken token) override;
};
