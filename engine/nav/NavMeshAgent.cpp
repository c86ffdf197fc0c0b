#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <limits>
#include <string>

#include <recastnavigation/DetourCrowd.h>

#include "engine/core/CurrentInstance.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/nav/NavMesh.h"

namespace engine {
namespace {

// The crowd brakes over the last two radii and then creeps; this much short counts as there.
constexpr float kArriveEpsilon = 0.05f;
// A transform this far from where the agent last put it was moved from outside.
constexpr float kOutsideMoveEpsilon = 1e-3f;
// Slower than this, the heading is not worth turning to.
constexpr float kTurnMinSpeed = 0.1f;
// Closer than this to its end a walker samples its velocity in full (see NavMesh::Build).
constexpr float kFullAvoidanceRange = 1.5f;
// How far around it, in radii, an agent looks for neighbours and walls to steer clear of: on its
// way, far, for it is fast; near its end or held up, slow, only the nearer ones matter, and each
// one costs every velocity it samples in full.
constexpr float kCruisingQueryRadii = 12.f;
constexpr float kCloseQueryRadii = 8.f;
void ZeroMotion(dtCrowdAgent& agent) {
    for (int i = 0; i < 3; ++i) {
        agent.vel[i] = 0.f;
        agent.dvel[i] = 0.f;
        agent.nvel[i] = 0.f;
    }
}

// Puts a crowd agent somewhere else on the mesh; the crowd itself never teleports.
void PlaceCrowdAgent(dtCrowdAgent& agent, dtPolyRef ref, const glm::vec3& position) {
    agent.corridor.reset(ref, &position.x);
    agent.boundary.reset();
    agent.topologyOptTime = 0.f;
    agent.npos[0] = position.x;
    agent.npos[1] = position.y;
    agent.npos[2] = position.z;
}

// The crowd steers it at no speed this step: it holds still, or follows its path with none.
bool SteersAtRest(const dtCrowdAgent& agent) {
    if (agent.targetState == DT_CROWDAGENT_TARGET_VELOCITY) {
        return agent.targetPos[0] == 0.f && agent.targetPos[1] == 0.f && agent.targetPos[2] == 0.f;
    }
    return agent.targetState != DT_CROWDAGENT_TARGET_NONE && agent.params.maxSpeed == 0.f;
}

NavMesh& Navigation() {
    return CurrentInstance<NavMesh>::Get();
}

}  // namespace

void NavMeshAgent::OnEnable() {
    position_ = GetTransform().Position();
    lastWritten_ = position_;
    Navigation().AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
    Navigation().RemoveAgent(*this);
}

dtCrowdAgent* NavMeshAgent::CrowdAgent(NavMesh& mesh) const {
    if (crowdIndex_ < 0 || !mesh.Crowd()) {
        return nullptr;
    }
    return mesh.Crowd()->getEditableAgent(crowdIndex_);
}

void NavMeshAgent::PushParameters() {
    NavMesh& mesh = Navigation();
    dtCrowdAgent* agent = CrowdAgent(mesh);
    if (!agent) {
        return;
    }
    dtCrowdAgentParams params{};
    params.radius = radius_;
    params.height = height_;
    params.maxAcceleration = acceleration_;
    // A stopped agent keeps its path; with no speed the crowd only brakes it.
    params.maxSpeed = stopped_ ? 0.f : speed_;
    params.collisionQueryRange = radius_ * kCruisingQueryRadii;
    params.pathOptimizationRange = radius_ * 30.f;
    // No separation: near its goal it outweighs the braked walk and keeps an agent hovering
    // beside others. Avoidance and collisions keep them apart.
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS |
                         DT_CROWD_OPTIMIZE_TOPO;
    params.obstacleAvoidanceType = 0;
    params.queryFilterType = 0;
    params.userData = this;
    mesh.Crowd()->updateAgentParameters(crowdIndex_, &params);
}

void NavMeshAgent::JoinCrowd(NavMesh& mesh) {
    if (crowdIndex_ >= 0 || !mesh.Crowd()) {
        return;
    }
    unsigned int ref = 0;
    glm::vec3 nearest(0.f);
    if (!mesh.FindNearest(position_, mesh.Settings().queryExtents, ref, nearest)) {
        return;  // off the mesh for now; tried again every step
    }
    dtCrowdAgentParams params{};
    params.radius = radius_;
    params.height = height_;
    params.userData = this;
    crowdIndex_ = mesh.Crowd()->addAgent(&nearest.x, &params);
    if (crowdIndex_ < 0) {
        if (!warnedCrowdFull_) {
            warnedCrowdFull_ = true;
            Log::Warning("NavMeshAgent '" + GetGameObject().Name() + "': the crowd is full (maxAgents)");
        }
        return;
    }
    PushParameters();
    SettleAt(mesh, nearest);
}

void NavMeshAgent::SettleAt(NavMesh& mesh, const glm::vec3& position) {
    position_ = position;
    if (walking_) {
        stall_.CancelManoeuvre();
        RequestPath(mesh);
    } else {
        HoldStill(mesh);
    }
    WriteTransform(0.f);
}

void NavMeshAgent::LeaveCrowd(NavMesh& mesh) {
    if (crowdIndex_ >= 0 && mesh.Crowd()) {
        mesh.Crowd()->removeAgent(crowdIndex_);
    }
    crowdIndex_ = -1;
    stall_.CancelManoeuvre();
}

bool NavMeshAgent::RequestPath(NavMesh& mesh) {
    unsigned int ref = 0;
    glm::vec3 snapped(0.f);
    if (!mesh.FindNearest(requested_, mesh.Settings().queryExtents, ref, snapped)) {
        walking_ = false;
        pending_ = false;
        status_ = NavPathStatus::Invalid;
        HoldStill(mesh);
        return false;
    }
    destination_ = snapped;
    mesh.Crowd()->requestMoveTarget(crowdIndex_, ref, &snapped.x);
    pending_ = true;
    stall_.ResetProgress();
    return true;
}

void NavMeshAgent::HoldStill(NavMesh& mesh) {
    // A crowd agent without a target keeps drifting on its last desired velocity; a zero
    // velocity request makes it brake.
    const float zero[3] = {0.f, 0.f, 0.f};
    mesh.Crowd()->requestMoveVelocity(crowdIndex_, zero);
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    NavMesh& mesh = Navigation();
    if (crowdIndex_ < 0) {
        Log::Warning("NavMeshAgent '" + GetGameObject().Name() +
                     "': SetDestination needs an enabled agent on the mesh");
        return false;
    }
    requested_ = target;
    walking_ = true;
    status_ = NavPathStatus::Partial;
    stall_.BeginWalk();
    return RequestPath(mesh);
}

float NavMeshAgent::RemainingDistance() const {
    if (walking_ && pending_) {
        return std::numeric_limits<float>::infinity();
    }
    return remaining_;
}

void NavMeshAgent::ResetPath() {
    walking_ = false;
    pending_ = false;
    stall_.CancelManoeuvre();
    if (crowdIndex_ >= 0) {
        HoldStill(Navigation());
    }
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    if (stopped_ == stopped) {
        return;
    }
    stopped_ = stopped;
    stall_.ResetProgress();
    PushParameters();
}

void NavMeshAgent::SetSpeed(float metresPerSecond) {
    SetParameter(speed_, metresPerSecond, 0.f);
}

void NavMeshAgent::SetAcceleration(float metresPerSecondSquared) {
    SetParameter(acceleration_, metresPerSecondSquared, 0.f);
}

void NavMeshAgent::SetRadius(float radius) {
    SetParameter(radius_, radius, 0.01f);
}

void NavMeshAgent::SetHeight(float height) {
    SetParameter(height_, height, 0.01f);
}

void NavMeshAgent::SetParameter(float& parameter, float value, float minimum) {
    parameter = std::max(value, minimum);
    PushParameters();
}

glm::vec3 NavMeshAgent::Velocity() const {
    const dtCrowdAgent* agent = CrowdAgent(Navigation());
    return agent ? glm::vec3(agent->vel[0], agent->vel[1], agent->vel[2]) : glm::vec3(0.f);
}

void NavMeshAgent::SetVelocity(const glm::vec3& velocity) {
    if (dtCrowdAgent* agent = CrowdAgent(Navigation())) {
        agent->vel[0] = velocity.x;
        agent->vel[1] = velocity.y;
        agent->vel[2] = velocity.z;
    }
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
    if (!IsActiveAndEnabled()) {
        return false;
    }
    NavMesh& mesh = Navigation();
    if (crowdIndex_ < 0) {
        position_ = position;
        JoinCrowd(mesh);
        return IsOnNavMesh();
    }
    return Teleport(mesh, position);
}

bool NavMeshAgent::Teleport(NavMesh& mesh, const glm::vec3& position) {
    unsigned int ref = 0;
    glm::vec3 snapped(0.f);
    dtCrowdAgent* agent = CrowdAgent(mesh);
    if (!agent || !mesh.FindNearest(position, mesh.Settings().queryExtents, ref, snapped)) {
        return false;
    }
    PlaceCrowdAgent(*agent, ref, snapped);
    ZeroMotion(*agent);
    SettleAt(mesh, snapped);
    return true;
}

void NavMeshAgent::SetUpdatePosition(bool update) {
    if (update && !updatePosition_) {
        // The transform was left alone; from the next step it follows the agent again.
        lastWritten_ = GetTransform().Position();
    }
    updatePosition_ = update;
}

void NavMeshAgent::OnMeshChanged(NavMesh& mesh) {
    dtCrowdAgent* agent = CrowdAgent(mesh);
    if (!agent) {
        return;
    }
    // Polygons of rebuilt tiles are gone; an agent standing on one is placed again.
    if (!mesh.IsValidPoly(agent->corridor.getFirstPoly())) {
        unsigned int ref = 0;
        glm::vec3 nearest(0.f);
        if (!mesh.FindNearest(position_, mesh.Settings().queryExtents, ref, nearest)) {
            LeaveCrowd(mesh);
            return;
        }
        PlaceCrowdAgent(*agent, ref, nearest);
        position_ = nearest;
    }
    if (walking_ && !stall_.Manoeuvring()) {
        RequestPath(mesh);
    }
}

void NavMeshAgent::BeforeCrowdUpdate(NavMesh& mesh) {
    if (crowdIndex_ < 0) {
        JoinCrowd(mesh);
        return;
    }
    if (updatePosition_) {
        const glm::vec3 current = GetTransform().Position();
        if (glm::distance(current, lastWritten_) > kOutsideMoveEpsilon) {
            Teleport(mesh, current);
        }
    }
    // Sampling velocities around the neighbours is most of a crowd step. An agent steered at
    // rest comes out of it at rest whatever they do, so it skips the sampling; one walking on
    // freely far from its end samples coarsely.
    if (dtCrowdAgent* agent = CrowdAgent(mesh)) {
        if (SteersAtRest(*agent)) {
            agent->params.updateFlags &= static_cast<unsigned char>(~DT_CROWD_OBSTACLE_AVOIDANCE);
        } else {
            agent->params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
        }
        const bool cruising = WalkingOn() && !pending_ &&
                              remaining_ - stoppingDistance_ > kFullAvoidanceRange && stall_.Progressing();
        agent->params.obstacleAvoidanceType =
            cruising ? NavMesh::kCruisingAvoidance : NavMesh::kFullAvoidance;
        agent->params.collisionQueryRange = radius_ * (cruising ? kCruisingQueryRadii : kCloseQueryRadii);
    }
}

void NavMeshAgent::AfterCrowdUpdate(NavMesh& mesh, float dt) {
    dtCrowdAgent* agent = CrowdAgent(mesh);
    if (!agent) {
        return;
    }
    position_ = glm::vec3(agent->npos[0], agent->npos[1], agent->npos[2]);
    if (walking_ && !stopped_) {
        if (stall_.Manoeuvring()) {
            stall_.UpdateManoeuvre(mesh, dt);
        } else if (agent->targetState == DT_CROWDAGENT_TARGET_VALID) {
            pending_ = false;
            status_ =
                mesh.ClassifyEnd(agent->corridor.getLastPoly() == agent->targetRef, requested_, destination_);
            remaining_ = mesh.RemainingPathLength(*agent);
            if (remaining_ <= stoppingDistance_ + kArriveEpsilon) {
                Arrive(mesh);
            } else {
                stall_.TrackProgress(mesh, dt);
            }
        } else if (agent->targetState == DT_CROWDAGENT_TARGET_FAILED ||
                   agent->targetState == DT_CROWDAGENT_TARGET_NONE) {
            walking_ = false;
            pending_ = false;
            status_ = NavPathStatus::Invalid;
            HoldStill(mesh);
        }
    }
    WriteTransform(dt);
}

void NavMeshAgent::Arrive(NavMesh& mesh) {
    walking_ = false;
    pending_ = false;
    if (dtCrowdAgent* agent = CrowdAgent(mesh)) {
        // Braking leaves it a few centimetres short; it closes them so that it stands exactly
        // the stopping distance away.
        const float gap = remaining_ - stoppingDistance_;
        if (gap > 0.f) {
            const float* end = agent->ncorners > 0 ? agent->cornerVerts : agent->corridor.getTarget();
            const glm::vec3 toEnd = glm::vec3(end[0], end[1], end[2]) - position_;
            const float length = glm::length(toEnd);
            const glm::vec3 goal = length > gap ? position_ + toEnd * (gap / length) : position_ + toEnd;
            position_ = mesh.MoveAgentTo(*agent, goal);
            remaining_ = stoppingDistance_;
        }
        ZeroMotion(*agent);
    }
    HoldStill(mesh);
}

void NavMeshAgent::GiveUp(NavMesh& mesh, const std::string& why) {
    Log::Info("NavMeshAgent '" + GetGameObject().Name() + "' gave up " + std::to_string(remaining_) +
              " m short: " + why);
    walking_ = false;
    pending_ = false;
    status_ = NavPathStatus::Partial;
    HoldStill(mesh);
}

void NavMeshAgent::WriteTransform(float dt) {
    if (crowdIndex_ < 0) {
        return;
    }
    Transform& transform = GetTransform();
    if (updatePosition_ && position_ != lastWritten_) {
        transform.SetPosition(position_);
        lastWritten_ = position_;
    }
    if (updateRotation_ && dt > 0.f) {
        const glm::vec3 velocity = Velocity();
        const glm::vec3 flat(velocity.x, 0.f, velocity.z);
        if (glm::length(flat) > kTurnMinSpeed) {
            transform.SetRotation(
                math::RotateTowards(transform.Rotation(), math::LookRotation(flat), angularSpeed_ * dt));
        }
    }
}

}  // namespace engine
