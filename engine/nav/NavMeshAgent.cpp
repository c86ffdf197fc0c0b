#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cfloat>
#include <limits>
#include <string>

#include <recastnavigation/DetourCrowd.h>

#include "engine/core/CurrentInstance.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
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
// An agent within this cone ahead (cosine of its half angle) is what a stalled agent is stuck on.
constexpr float kBlockerCone = 0.5f;
// How far beyond touching an agent standing still still blocks the way.
constexpr float kStandingBlockerGap = 1.f;
// Longest a yielding agent keeps making way before it walks on regardless.
constexpr float kMaxYieldSeconds = 10.f;
// Getting this much closer after a stall means the stall is over.
constexpr float kStallClearedDistance = 1.f;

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
    params.collisionQueryRange = radius_ * 12.f;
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
        manoeuvre_ = Manoeuvre::None;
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
    manoeuvre_ = Manoeuvre::None;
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
    ResetProgress();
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
    manoeuvre_ = Manoeuvre::None;
    stallCount_ = 0;
    stallsInARow_ = 0;
    priority_ = Random::Value();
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
    manoeuvre_ = Manoeuvre::None;
    if (crowdIndex_ >= 0) {
        HoldStill(Navigation());
    }
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    if (stopped_ == stopped) {
        return;
    }
    stopped_ = stopped;
    ResetProgress();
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
    if (walking_ && manoeuvre_ == Manoeuvre::None) {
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
}

void NavMeshAgent::AfterCrowdUpdate(NavMesh& mesh, float dt) {
    dtCrowdAgent* agent = CrowdAgent(mesh);
    if (!agent) {
        return;
    }
    position_ = glm::vec3(agent->npos[0], agent->npos[1], agent->npos[2]);
    if (walking_ && !stopped_) {
        if (manoeuvre_ != Manoeuvre::None) {
            UpdateManoeuvre(mesh, dt);
        } else if (agent->targetState == DT_CROWDAGENT_TARGET_VALID) {
            pending_ = false;
            status_ =
                mesh.ClassifyEnd(agent->corridor.getLastPoly() == agent->targetRef, requested_, destination_);
            remaining_ = mesh.RemainingPathLength(*agent);
            if (remaining_ <= stoppingDistance_ + kArriveEpsilon) {
                Arrive(mesh);
            } else {
                TrackProgress(mesh, dt);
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

void NavMeshAgent::ResetProgress() {
    bestRemaining_ = FLT_MAX;
    sinceProgress_ = 0.f;
}

void NavMeshAgent::TrackProgress(NavMesh& mesh, float dt) {
    const NavMeshSettings& settings = mesh.Settings();
    if (remaining_ < remainingAtStall_ - kStallClearedDistance) {
        stallsInARow_ = 0;
    }
    // Near the end the crowd brakes, so halving the distance counts as progress too.
    const float needed = std::min(settings.stallProgress, bestRemaining_ * 0.5f);
    if (remaining_ < bestRemaining_ - needed) {
        bestRemaining_ = remaining_;
        sinceProgress_ = 0.f;
        return;
    }
    sinceProgress_ += dt;
    if (sinceProgress_ >= settings.stallSeconds) {
        const dtCrowdAgent* agent = CrowdAgent(mesh);
        OnStall(mesh, *agent);
    }
}

void NavMeshAgent::OnStall(NavMesh& mesh, const dtCrowdAgent& agent) {
    ++stallCount_;
    ++stallsInARow_;
    remainingAtStall_ = remaining_;
    ResetProgress();
    if (stallsInARow_ > mesh.Settings().maxStallRetries) {
        GiveUp(mesh, "after " + std::to_string(stallsInARow_ - 1) + " stalls");
        return;
    }
    if (DestinationTaken(mesh, agent)) {
        GiveUp(mesh, "someone is standing at its destination");
        return;
    }
    if (NavMeshAgent* other = FindBlocker(mesh, agent)) {
        if (other->WalkingOn()) {
            const bool yieldSelf = priority_ != other->priority_ ? priority_ < other->priority_
                                                                 : GetInstanceID() < other->GetInstanceID();
            NavMeshAgent& yielder = yieldSelf ? *this : *other;
            NavMeshAgent& passer = yieldSelf ? *other : *this;
            yielder.yieldSeconds_ = 0.f;
            yielder.Yield(mesh, passer);
            passer.ResetProgress();
        } else if (!GoAround(mesh, agent, *other) && !other->walking_ && !other->stopped_) {
            // No room to pass a bystander: it steps back for us and then returns.
            other->MakeWay(mesh, *this);
            ResetProgress();
        }
        return;
    }
    // Alternate: step aside, then stand back for a random moment; the randomness breaks the
    // symmetry of agents that got stuck on each other at the same time.
    if (stallsInARow_ % 2 == 1) {
        SideStep(mesh, agent);
    } else {
        manoeuvre_ = Manoeuvre::Wait;
        manoeuvreLeft_ = Random::Range(0.3f, 1.5f);
        HoldStill(mesh);
    }
}

void NavMeshAgent::GiveUp(NavMesh& mesh, const std::string& why) {
    Log::Info("NavMeshAgent '" + GetGameObject().Name() + "' gave up " + std::to_string(remaining_) +
              " m short: " + why);
    walking_ = false;
    pending_ = false;
    status_ = NavPathStatus::Partial;
    HoldStill(mesh);
}

bool NavMeshAgent::DestinationTaken(NavMesh& mesh, const dtCrowdAgent& agent) const {
    const float* end = agent.corridor.getTarget();
    for (int i = 0; i < agent.nneis; ++i) {
        const dtCrowdAgent* neighbour = mesh.Crowd()->getAgent(agent.neis[i].idx);
        const auto* other = static_cast<const NavMeshAgent*>(neighbour->params.userData);
        if (!other || (other->walking_ && !other->stopped_)) {
            continue;
        }
        const glm::vec2 offset(neighbour->npos[0] - end[0], neighbour->npos[2] - end[2]);
        const float room = radius_ + other->radius_;
        if (glm::dot(offset, offset) < room * room) {
            return true;
        }
    }
    return false;
}

glm::vec3 NavMeshAgent::Heading(const dtCrowdAgent& agent) const {
    glm::vec3 heading(0.f);
    if (agent.ncorners > 0) {
        heading = glm::vec3(agent.cornerVerts[0] - agent.npos[0], 0.f, agent.cornerVerts[2] - agent.npos[2]);
    }
    if (glm::length(heading) < 1e-3f) {
        heading = GetTransform().Forward();
        heading.y = 0.f;
    }
    return math::Normalize(heading);
}

NavMeshAgent* NavMeshAgent::FindBlocker(NavMesh& mesh, const dtCrowdAgent& agent) const {
    const glm::vec3 heading = Heading(agent);
    // Neighbours come nearest first, all within the crowd's collision range. Avoidance makes
    // walkers hold off well before they touch, the slower ones farther; one standing still
    // is in the way only when close.
    for (int i = 0; i < agent.nneis; ++i) {
        const dtCrowdAgent* neighbour = mesh.Crowd()->getAgent(agent.neis[i].idx);
        auto* other = static_cast<NavMeshAgent*>(neighbour->params.userData);
        if (!other) {
            continue;
        }
        const glm::vec3 offset(neighbour->npos[0] - agent.npos[0], 0.f, neighbour->npos[2] - agent.npos[2]);
        const float distance = glm::length(offset);
        if (glm::dot(offset, heading) < kBlockerCone * distance) {
            continue;
        }
        if (other->WalkingOn() || distance <= radius_ + other->radius_ + kStandingBlockerGap) {
            return other;
        }
    }
    return nullptr;
}

void NavMeshAgent::StartManoeuvre(NavMesh& mesh, const glm::vec3& place, Manoeuvre manoeuvre, float seconds) {
    unsigned int ref = 0;
    glm::vec3 snapped(0.f);
    if (!mesh.FindNearest(place, glm::vec3(radius_, mesh.Settings().queryExtents.y, radius_), ref, snapped)) {
        return;
    }
    mesh.Crowd()->requestMoveTarget(crowdIndex_, ref, &snapped.x);
    manoeuvre_ = manoeuvre;
    manoeuvreLeft_ = seconds;
}

NavMeshAgent::Place NavMeshAgent::RoomierOf(NavMesh& mesh, const dtCrowdAgent& agent, const glm::vec3& right,
                                            const glm::vec3& left) const {
    const glm::vec3 towardRight = mesh.MoveAlongSurface(agent.corridor.getFirstPoly(), position_, right);
    const glm::vec3 towardLeft = mesh.MoveAlongSurface(agent.corridor.getFirstPoly(), position_, left);
    const float missRight = glm::distance(towardRight, right);
    const float missLeft = glm::distance(towardLeft, left);
    // Keeping right unless the left has clearly more room: two agents face to face then
    // step apart.
    if (missLeft + 0.05f < missRight) {
        return {towardLeft, missLeft};
    }
    return {towardRight, missRight};
}

void NavMeshAgent::SideStep(NavMesh& mesh, const dtCrowdAgent& agent) {
    const glm::vec3 heading = Heading(agent);
    const glm::vec3 side = glm::vec3(heading.z, 0.f, -heading.x) * (radius_ * Random::Range(1.5f, 3.f));
    const glm::vec3 back = heading * (radius_ * Random::Range(0.f, 2.f));
    const Place place = RoomierOf(mesh, agent, position_ + side - back, position_ - side - back);
    StartManoeuvre(mesh, place.position, Manoeuvre::Aside, Random::Range(0.6f, 1.2f));
}

bool NavMeshAgent::GoAround(NavMesh& mesh, const dtCrowdAgent& agent, const NavMeshAgent& other) {
    // To a place beside the one in the way and a little past it; the walk re-plans from there.
    const glm::vec3 heading = Heading(agent);
    const float clearance = radius_ + other.radius_ + 0.2f;
    const glm::vec3 side = glm::vec3(heading.z, 0.f, -heading.x) * clearance;
    const glm::vec3 past = other.position_ + heading * clearance;
    const Place place = RoomierOf(mesh, agent, past + side, past - side);
    if (place.miss > radius_) {
        return false;
    }
    const float seconds =
        glm::distance(place.position, position_) / std::max(speed_, 0.5f) + Random::Range(0.3f, 0.8f);
    StartManoeuvre(mesh, place.position, Manoeuvre::Aside, seconds);
    return true;
}

void NavMeshAgent::MakeWay(NavMesh& mesh, NavMeshAgent& passer) {
    // A walk back to where it stands, yielding to everyone on the way.
    requested_ = position_;
    walking_ = true;
    stallCount_ = 0;
    stallsInARow_ = 0;
    priority_ = -1.f;
    yieldSeconds_ = 0.f;
    Yield(mesh, passer);
}

void NavMeshAgent::Yield(NavMesh& mesh, NavMeshAgent& passer) {
    glm::vec3 toward(passer.position_.x - position_.x, 0.f, passer.position_.z - position_.z);
    if (glm::length(toward) < 1e-3f) {
        toward = GetTransform().Forward();
        toward.y = 0.f;
    }
    toward = math::Normalize(toward);
    const glm::vec3 right(toward.z, 0.f, -toward.x);
    const glm::vec3 offset = -toward * Random::Range(3.f, 4.f) + right * Random::Range(1.f, 2.f);
    const float seconds = glm::length(offset) / std::max(speed_, 0.5f) + Random::Range(0.2f, 0.8f);
    yieldTo_ = &passer;
    yieldSeconds_ += seconds;
    ResetProgress();
    const dtCrowdAgent* agent = CrowdAgent(mesh);
    const glm::vec3 place =
        mesh.MoveAlongSurface(agent->corridor.getFirstPoly(), position_, position_ + offset);
    StartManoeuvre(mesh, place, Manoeuvre::Yield, seconds);
}

bool NavMeshAgent::InTheWayOf(NavMesh& mesh, const NavMeshAgent& other) const {
    const dtCrowdAgent* agent = other.CrowdAgent(mesh);
    if (!agent) {
        return false;
    }
    // Within the range it steers around others in, and in front of it the way it is heading.
    const glm::vec3 offset(position_.x - other.position_.x, 0.f, position_.z - other.position_.z);
    const float reach = agent->params.collisionQueryRange;
    if (glm::dot(offset, offset) > reach * reach) {
        return false;
    }
    if (agent->ncorners == 0) {
        return true;
    }
    const glm::vec3 heading(agent->cornerVerts[0] - agent->npos[0], 0.f,
                            agent->cornerVerts[2] - agent->npos[2]);
    return glm::dot(offset, heading) > 0.f;
}

void NavMeshAgent::UpdateManoeuvre(NavMesh& mesh, float dt) {
    manoeuvreLeft_ -= dt;
    if (manoeuvre_ == Manoeuvre::Yield) {
        // Done once the passer has gone by; more room if it is still coming.
        if (!yieldTo_ || !yieldTo_->walking_ || !InTheWayOf(mesh, *yieldTo_)) {
            EndManoeuvre(mesh);
        } else if (manoeuvreLeft_ <= 0.f) {
            if (yieldSeconds_ < kMaxYieldSeconds) {
                Yield(mesh, *yieldTo_);
            } else {
                EndManoeuvre(mesh);
            }
        }
        return;
    }
    if (manoeuvreLeft_ <= 0.f) {
        EndManoeuvre(mesh);
    }
}

void NavMeshAgent::EndManoeuvre(NavMesh& mesh) {
    manoeuvre_ = Manoeuvre::None;
    yieldTo_.Reset();
    RequestPath(mesh);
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
