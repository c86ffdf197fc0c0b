#pragma once

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

struct dtCrowdAgent;

namespace engine {

class NavMesh;
class NavMeshAgent;

// The stall rule of one NavMeshAgent's walk. A walker whose remaining distance stops shrinking
// for a while (settings) looks at what is ahead. Of two walkers stuck on each other (head-on in
// a corridor) the one with the lower priority, drawn at random per walk, backs away to its
// right until the other has gone by. A walker stuck on one standing still goes round it, or,
// with no room, has it step back and return. Stuck on nothing it side-steps or waits a random
// moment, and re-plans. It gives up, with a partial path, when its destination is taken by one
// standing there or after too many stalls in a row: a walk never goes on forever.
class NavStallHandler {
public:
    explicit NavStallHandler(NavMeshAgent& agent) : agent_(agent) {}
    NavStallHandler(const NavStallHandler&) = delete;
    NavStallHandler& operator=(const NavStallHandler&) = delete;

    // Stalls met since the walk began.
    int StallCount() const { return stallCount_; }
    // A side step, a wait or a yield is under way instead of the path.
    bool Manoeuvring() const { return manoeuvre_ != Manoeuvre::None; }

    // Following its path well: no stall lately and no progress overdue.
    bool Progressing() const;
    // A new walk: the counts start again and a new priority is drawn.
    void BeginWalk();
    // Drops the manoeuvre under way, if any.
    void CancelManoeuvre() { manoeuvre_ = Manoeuvre::None; }
    // Progress is measured afresh from now.
    void ResetProgress();
    // One step of following the path: notices a stall and acts on it.
    void TrackProgress(NavMesh& mesh, float dt);
    // One step of the manoeuvre under way; the walk re-plans when it ends.
    void UpdateManoeuvre(NavMesh& mesh, float dt);

private:
    enum class Manoeuvre { None, Aside, Wait, Yield };
    struct Place {
        glm::vec3 position;
        float miss;  // how far short of the wanted place the surface stops
    };

    void OnStall(NavMesh& mesh, const dtCrowdAgent& agent);
    // An agent that is not walking stands where this one's walk ends.
    bool DestinationTaken(NavMesh& mesh, const dtCrowdAgent& agent) const;
    // Where it steers, flat; its facing when it has no corner to steer to.
    glm::vec3 Heading(const dtCrowdAgent& agent) const;
    // The agent close ahead that it is stuck on; nullptr when there is none.
    NavMeshAgent* FindBlocker(NavMesh& mesh, const dtCrowdAgent& agent) const;
    void StartManoeuvre(NavMesh& mesh, const glm::vec3& place, Manoeuvre manoeuvre, float seconds);
    // Of two places, the one reachable over the surface, preferring the right.
    Place RoomierOf(NavMesh& mesh, const dtCrowdAgent& agent, const glm::vec3& right,
                    const glm::vec3& left) const;
    void SideStep(NavMesh& mesh, const dtCrowdAgent& agent);
    // False when there is no room beside the other agent.
    bool GoAround(NavMesh& mesh, const dtCrowdAgent& agent, const NavMeshAgent& other);
    // A standing agent steps back for a stuck walker, then returns to its place.
    void MakeWay(NavMesh& mesh, NavMeshAgent& passer);
    // Backs away from the passer, to the right, until it has gone by or time is up.
    void Yield(NavMesh& mesh, NavMeshAgent& passer);
    bool InTheWayOf(NavMesh& mesh, const NavMeshAgent& other) const;
    void EndManoeuvre(NavMesh& mesh);

    NavMeshAgent& agent_;
    float bestRemaining_ = 0.f;
    float sinceProgress_ = 0.f;
    float remainingAtStall_ = 0.f;
    int stallCount_ = 0;
    int stallsInARow_ = 0;
    Manoeuvre manoeuvre_ = Manoeuvre::None;
    float manoeuvreLeft_ = 0.f;
    // Drawn per walk: of two agents blocking each other, the lower one yields.
    float priority_ = 0.f;
    Ref<NavMeshAgent> yieldTo_;
    float yieldSeconds_ = 0.f;
};

}  // namespace engine
