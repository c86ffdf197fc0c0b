#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/nav/NavStallHandler.h"

struct dtCrowdAgent;

namespace engine {

class NavMesh;

// A walker steered over the navmesh by the crowd, which keeps agents off each other and walls.
//
// It is simulated once per physics step before FixedUpdate, so arrival can be polled there:
// arrived is RemainingDistance() <= StoppingDistance() with no PathPending(), and the agent
// stops by itself when it gets there. Disabling the component takes it out of the crowd;
// enabling it again resumes an unfinished walk. Moving the transform from outside counts as a
// Warp.
//
// A walk that stops making progress is handled by the stall rule (NavStallHandler).
class NavMeshAgent : public Component {
public:
    // False when the agent is not on the mesh or no place on the mesh is near the target.
    bool SetDestination(const glm::vec3& target);
    // Where the walk ends: the target moved onto the mesh.
    const glm::vec3& Destination() const { return destination_; }
    // A walk is under way (not yet arrived, reset or given up).
    bool HasPath() const { return walking_; }
    // The first path of the last SetDestination, or of a re-plan, is still being searched.
    bool PathPending() const { return walking_ && pending_; }
    // The last known result; Partial while the first search is pending.
    NavPathStatus PathStatus() const { return status_; }
    // Along the path; infinite while the first search is pending.
    float RemainingDistance() const;
    // Stops and forgets the walk.
    void ResetPath();
    bool IsStopped() const { return stopped_; }
    // Brakes and holds still, keeping the walk to resume when set false.
    void SetIsStopped(bool stopped);
    bool IsOnNavMesh() const { return crowdIndex_ >= 0; }
    // Stalls met since the last SetDestination.
    int StallCount() const { return stall_.StallCount(); }

    float Speed() const { return speed_; }
    void SetSpeed(float metresPerSecond);
    float Acceleration() const { return acceleration_; }
    void SetAcceleration(float metresPerSecondSquared);
    // Degrees per second the transform turns toward the way it moves.
    float AngularSpeed() const { return angularSpeed_; }
    void SetAngularSpeed(float degreesPerSecond) { angularSpeed_ = degreesPerSecond; }
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    float StoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float distance) { stoppingDistance_ = distance; }

    glm::vec3 Velocity() const;
    // Pushes the agent this way now; its acceleration then brings it back to its path.
    void SetVelocity(const glm::vec3& velocity);
    // The simulated position, which is the transform's unless UpdatePosition is off.
    glm::vec3 NextPosition() const { return position_; }
    // Moves the agent to the nearest place on the mesh; an unfinished walk re-plans from
    // there. False when no place on the mesh is near.
    bool Warp(const glm::vec3& position);

    // When off, the agent is simulated but leaves the transform's position (or rotation) alone.
    bool UpdatePosition() const { return updatePosition_; }
    void SetUpdatePosition(bool update);
    bool UpdateRotation() const { return updateRotation_; }
    void SetUpdateRotation(bool update) { updateRotation_ = update; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMesh;
    friend class NavStallHandler;

    void JoinCrowd(NavMesh& mesh);
    void LeaveCrowd(NavMesh& mesh);
    // Newly placed at `position`: an unfinished walk re-plans from there, else it stands.
    void SettleAt(NavMesh& mesh, const glm::vec3& position);
    void BeforeCrowdUpdate(NavMesh& mesh);
    void AfterCrowdUpdate(NavMesh& mesh, float dt);
    void OnMeshChanged(NavMesh& mesh);

    dtCrowdAgent* CrowdAgent(NavMesh& mesh) const;
    void PushParameters();
    void SetParameter(float& parameter, float value, float minimum);
    // Asks the crowd for a path to the requested target; false when it is off the mesh.
    bool RequestPath(NavMesh& mesh);
    void HoldStill(NavMesh& mesh);
    void Arrive(NavMesh& mesh);
    // Following its path, not held, dodging or yielding.
    bool WalkingOn() const { return walking_ && !stopped_ && !stall_.Manoeuvring(); }
    // Ends the walk short of its end, with a partial path.
    void GiveUp(NavMesh& mesh, const std::string& why);
    bool Teleport(NavMesh& mesh, const glm::vec3& position);
    void WriteTransform(float dt);

    float speed_ = 3.5f;
    float acceleration_ = 8.f;
    float angularSpeed_ = 120.f;
    float radius_ = 0.3f;
    float height_ = 1.8f;
    float stoppingDistance_ = 0.f;
    bool updatePosition_ = true;
    bool updateRotation_ = true;
    bool stopped_ = false;

    int crowdIndex_ = -1;
    bool warnedCrowdFull_ = false;
    glm::vec3 position_{0.f};
    glm::vec3 lastWritten_{0.f};

    bool walking_ = false;
    bool pending_ = false;
    NavPathStatus status_ = NavPathStatus::Invalid;
    glm::vec3 requested_{0.f};
    glm::vec3 destination_{0.f};
    float remaining_ = 0.f;

    NavStallHandler stall_{*this};
};

}  // namespace engine
