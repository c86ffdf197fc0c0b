#include "engine/nav/NavStallHandler.h"

#include <algorithm>
#include <cfloat>
#include <string>

#include <recastnavigation/DetourCrowd.h>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"

namespace engine {
namespace {

// An agent within this cone ahead (cosine of its half angle) is what a stalled agent is stuck on.
constexpr float kBlockerCone = 0.5f;
// How far beyond touching an agent standing still still blocks the way.
constexpr float kStandingBlockerGap = 1.f;
// Longest a yielding agent keeps making way before it walks on regardless.
constexpr float kMaxYieldSeconds = 10.f;
// Getting this much closer after a stall means the stall is over.
constexpr float kStallClearedDistance = 1.f;
// Longer than this without progress, a walk is slowing toward a stall.
constexpr float kProgressOverdueSeconds = 1.f;

}  // namespace

bool NavStallHandler::Progressing() const {
    return !Manoeuvring() && stallsInARow_ == 0 && sinceProgress_ < kProgressOverdueSeconds;
}

void NavStallHandler::BeginWalk() {
    manoeuvre_ = Manoeuvre::None;
    stallCount_ = 0;
    stallsInARow_ = 0;
    priority_ = Random::Value();
}

void NavStallHandler::ResetProgress() {
    bestRemaining_ = FLT_MAX;
    sinceProgress_ = 0.f;
}

void NavStallHandler::TrackProgress(NavMesh& mesh, float dt) {
    const NavMeshSettings& settings = mesh.Settings();
    const float remaining = agent_.remaining_;
    if (remaining < remainingAtStall_ - kStallClearedDistance) {
        stallsInARow_ = 0;
    }
    // Near the end the crowd brakes, so halving the distance counts as progress too.
    const float needed = std::min(settings.stallProgress, bestRemaining_ * 0.5f);
    if (remaining < bestRemaining_ - needed) {
        bestRemaining_ = remaining;
        sinceProgress_ = 0.f;
        return;
    }
    sinceProgress_ += dt;
    if (sinceProgress_ >= settings.stallSeconds) {
        const dtCrowdAgent* agent = agent_.CrowdAgent(mesh);
        OnStall(mesh, *agent);
    }
}

void NavStallHandler::OnStall(NavMesh& mesh, const dtCrowdAgent& agent) {
    ++stallCount_;
    ++stallsInARow_;
    remainingAtStall_ = agent_.remaining_;
    ResetProgress();
    if (stallsInARow_ > mesh.Settings().maxStallRetries) {
        agent_.GiveUp(mesh, "after " + std::to_string(stallsInARow_ - 1) + " stalls");
        return;
    }
    if (DestinationTaken(mesh, agent)) {
        agent_.GiveUp(mesh, "someone is standing at its destination");
        return;
    }
    if (NavMeshAgent* other = FindBlocker(mesh, agent)) {
        NavStallHandler& theirs = other->stall_;
        if (other->WalkingOn()) {
            const bool yieldSelf = priority_ != theirs.priority_
                                       ? priority_ < theirs.priority_
                                       : agent_.GetInstanceID() < other->GetInstanceID();
            NavStallHandler& yielder = yieldSelf ? *this : theirs;
            NavMeshAgent& passer = yieldSelf ? *other : agent_;
            yielder.yieldSeconds_ = 0.f;
            yielder.Yield(mesh, passer);
            passer.stall_.ResetProgress();
        } else if (!GoAround(mesh, agent, *other) && !other->walking_ && !other->stopped_) {
            // No room to pass a bystander: it steps back for us and then returns.
            theirs.MakeWay(mesh, agent_);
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
        agent_.HoldStill(mesh);
    }
}

bool NavStallHandler::DestinationTaken(NavMesh& mesh, const dtCrowdAgent& agent) const {
    const float* end = agent.corridor.getTarget();
    for (int i = 0; i < agent.nneis; ++i) {
        const dtCrowdAgent* neighbour = mesh.Crowd()->getAgent(agent.neis[i].idx);
        const auto* other = static_cast<const NavMeshAgent*>(neighbour->params.userData);
        if (!other || (other->walking_ && !other->stopped_)) {
            continue;
        }
        const glm::vec2 offset(neighbour->npos[0] - end[0], neighbour->npos[2] - end[2]);
        const float room = agent_.radius_ + other->radius_;
        if (glm::dot(offset, offset) < room * room) {
            return true;
        }
    }
    return false;
}

glm::vec3 NavStallHandler::Heading(const dtCrowdAgent& agent) const {
    glm::vec3 heading(0.f);
    if (agent.ncorners > 0) {
        heading = glm::vec3(agent.cornerVerts[0] - agent.npos[0], 0.f, agent.cornerVerts[2] - agent.npos[2]);
    }
    if (glm::length(heading) < 1e-3f) {
        heading = agent_.GetTransform().Forward();
        heading.y = 0.f;
    }
    return math::Normalize(heading);
}

NavMeshAgent* NavStallHandler::FindBlocker(NavMesh& mesh, const dtCrowdAgent& agent) const {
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
        if (other->WalkingOn() || distance <= agent_.radius_ + other->radius_ + kStandingBlockerGap) {
            return other;
        }
    }
    return nullptr;
}

void NavStallHandler::StartManoeuvre(NavMesh& mesh, const glm::vec3& place, Manoeuvre manoeuvre,
                                     float seconds) {
    unsigned int ref = 0;
    glm::vec3 snapped(0.f);
    const float radius = agent_.radius_;
    if (!mesh.FindNearest(place, glm::vec3(radius, mesh.Settings().queryExtents.y, radius), ref, snapped)) {
        return;
    }
    mesh.Crowd()->requestMoveTarget(agent_.crowdIndex_, ref, &snapped.x);
    manoeuvre_ = manoeuvre;
    manoeuvreLeft_ = seconds;
}

NavStallHandler::Place NavStallHandler::RoomierOf(NavMesh& mesh, const dtCrowdAgent& agent,
                                                  const glm::vec3& right, const glm::vec3& left) const {
    const glm::vec3& position = agent_.position_;
    const glm::vec3 towardRight = mesh.MoveAlongSurface(agent.corridor.getFirstPoly(), position, right);
    const glm::vec3 towardLeft = mesh.MoveAlongSurface(agent.corridor.getFirstPoly(), position, left);
    const float missRight = glm::distance(towardRight, right);
    const float missLeft = glm::distance(towardLeft, left);
    // Keeping right unless the left has clearly more room: two agents face to face then
    // step apart.
    if (missLeft + 0.05f < missRight) {
        return {towardLeft, missLeft};
    }
    return {towardRight, missRight};
}

void NavStallHandler::SideStep(NavMesh& mesh, const dtCrowdAgent& agent) {
    const glm::vec3 heading = Heading(agent);
    const float radius = agent_.radius_;
    const glm::vec3& position = agent_.position_;
    const glm::vec3 side = glm::vec3(heading.z, 0.f, -heading.x) * (radius * Random::Range(1.5f, 3.f));
    const glm::vec3 back = heading * (radius * Random::Range(0.f, 2.f));
    const Place place = RoomierOf(mesh, agent, position + side - back, position - side - back);
    StartManoeuvre(mesh, place.position, Manoeuvre::Aside, Random::Range(0.6f, 1.2f));
}

bool NavStallHandler::GoAround(NavMesh& mesh, const dtCrowdAgent& agent, const NavMeshAgent& other) {
    // To a place beside the one in the way and a little past it; the walk re-plans from there.
    const glm::vec3 heading = Heading(agent);
    const float clearance = agent_.radius_ + other.radius_ + 0.2f;
    const glm::vec3 side = glm::vec3(heading.z, 0.f, -heading.x) * clearance;
    const glm::vec3 past = other.position_ + heading * clearance;
    const Place place = RoomierOf(mesh, agent, past + side, past - side);
    if (place.miss > agent_.radius_) {
        return false;
    }
    const float seconds = glm::distance(place.position, agent_.position_) / std::max(agent_.speed_, 0.5f) +
                          Random::Range(0.3f, 0.8f);
    StartManoeuvre(mesh, place.position, Manoeuvre::Aside, seconds);
    return true;
}

void NavStallHandler::MakeWay(NavMesh& mesh, NavMeshAgent& passer) {
    // A walk back to where it stands, yielding to everyone on the way.
    agent_.requested_ = agent_.position_;
    agent_.walking_ = true;
    stallCount_ = 0;
    stallsInARow_ = 0;
    priority_ = -1.f;
    yieldSeconds_ = 0.f;
    Yield(mesh, passer);
}

void NavStallHandler::Yield(NavMesh& mesh, NavMeshAgent& passer) {
    const glm::vec3& position = agent_.position_;
    glm::vec3 toward(passer.position_.x - position.x, 0.f, passer.position_.z - position.z);
    if (glm::length(toward) < 1e-3f) {
        toward = agent_.GetTransform().Forward();
        toward.y = 0.f;
    }
    toward = math::Normalize(toward);
    const glm::vec3 right(toward.z, 0.f, -toward.x);
    const glm::vec3 offset = -toward * Random::Range(3.f, 4.f) + right * Random::Range(1.f, 2.f);
    const float seconds = glm::length(offset) / std::max(agent_.speed_, 0.5f) + Random::Range(0.2f, 0.8f);
    yieldTo_ = &passer;
    yieldSeconds_ += seconds;
    ResetProgress();
    const dtCrowdAgent* agent = agent_.CrowdAgent(mesh);
    const glm::vec3 place =
        mesh.MoveAlongSurface(agent->corridor.getFirstPoly(), position, position + offset);
    StartManoeuvre(mesh, place, Manoeuvre::Yield, seconds);
}

bool NavStallHandler::InTheWayOf(NavMesh& mesh, const NavMeshAgent& other) const {
    const dtCrowdAgent* agent = other.CrowdAgent(mesh);
    if (!agent) {
        return false;
    }
    // Within the range it steers around others in, and in front of it the way it is heading.
    const glm::vec3& position = agent_.position_;
    const glm::vec3 offset(position.x - other.position_.x, 0.f, position.z - other.position_.z);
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

void NavStallHandler::UpdateManoeuvre(NavMesh& mesh, float dt) {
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

void NavStallHandler::EndManoeuvre(NavMesh& mesh) {
    manoeuvre_ = Manoeuvre::None;
    yieldTo_.Reset();
    agent_.RequestPath(mesh);
}

}  // namespace engine
