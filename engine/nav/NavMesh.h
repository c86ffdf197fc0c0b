#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/nav/NavBox.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/nav/NavMeshSettings.h"

class dtCrowd;
class dtNavMeshQuery;
class dtQueryFilter;
struct dtCrowdAgent;

namespace engine {

class FrameLoop;
class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSource;
class NavTileCache;

// A place on the mesh found by a query.
struct NavMeshHit {
    glm::vec3 position{0.f};
    float distance = 0.f;
    // Raycast: the normal of the edge that stopped the ray.
    glm::vec3 normal{0.f};
};

// The engine's navigation mesh, its obstacles and its crowd of agents.
//
// Input is a list of boxes: the ones given with SetBoxes plus those of every enabled
// NavMeshSource in the loaded scenes. Build() voxelizes them into a tiled mesh kept in a tile
// cache, so NavMeshObstacles carve in and out at run time by rebuilding only their tiles.
// Once per physics step (before FixedUpdate, so arrival is readable there) the mesh applies
// source and obstacle changes, moves the crowd and writes the agents' transforms.
class NavMesh {
public:
    explicit NavMesh(FrameLoop& loop);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    const NavMeshSettings& Settings() const { return settings_; }
    void SetSettings(const NavMeshSettings& settings);

    // Boxes built together with the sources; meant for tests and generated floors.
    void SetBoxes(std::vector<NavBox> boxes);
    const std::vector<NavBox>& Boxes() const { return boxes_; }

    // Builds from scratch; false (with a log line) when nothing walkable was given.
    bool Build();
    // Brings the mesh up to date now: a full build if sources changed, then carving.
    bool Rebuild();
    void Clear();
    bool IsBuilt() const { return tiles_ != nullptr; }
    // Sources changed since the last build.
    bool IsDirty() const { return dirty_; }
    void MarkDirty() { dirty_ = true; }
    // Changes whenever the walkable space does (a build or a carve).
    std::uint64_t Version() const { return version_; }

    // Ends that are off the mesh are moved to the nearest place within the query extents.
    NavMeshPath CalculatePath(const glm::vec3& from, const glm::vec3& to);
    // The nearest place on the mesh no farther than maxDistance.
    std::optional<NavMeshHit> SamplePosition(const glm::vec3& point, float maxDistance);
    // Walks a straight line over the mesh; the hit where an edge stops it, none if it gets through.
    std::optional<NavMeshHit> Raycast(const glm::vec3& from, const glm::vec3& to);

    std::size_t AgentCount() const { return agents_.size(); }

private:
    friend class NavMeshAgent;
    friend class NavMeshObstacle;
    friend class NavMeshSource;
    friend class NavStallHandler;

    struct Deleters {
        void operator()(dtNavMeshQuery* query) const;
        void operator()(dtCrowd* crowd) const;
        void operator()(dtQueryFilter* filter) const;
    };

    void Step(float dt);
    // Agents leave the crowd and obstacles forget their cuts: the mesh is about to go.
    void DetachFromMesh();
    // Cuts obstacles in and out; agents re-plan when that changed the mesh.
    void ApplyCarving();
    void SyncObstacles();
    void OnMeshChanged();
    std::vector<NavBox> GatherBoxes();

    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    void AddObstacle(NavMeshObstacle& obstacle);
    void RemoveObstacle(NavMeshObstacle& obstacle);
    void AddSource(NavMeshSource& source);
    void RemoveSource(NavMeshSource& source);

    // The crowd's velocity sampling patterns (Build sets them up).
    static constexpr unsigned char kFullAvoidance = 0;
    static constexpr unsigned char kCruisingAvoidance = 1;

    // For agents and obstacles.
    dtCrowd* Crowd() { return crowd_.get(); }
    NavTileCache* Tiles() { return tiles_.get(); }
    bool FindNearest(const glm::vec3& point, const glm::vec3& extents, unsigned int& ref, glm::vec3& nearest);
    bool IsValidPoly(unsigned int ref) const;
    // Slides from `from` toward `to` over the surface, stopping along edges; the place reached.
    glm::vec3 MoveAlongSurface(unsigned int startRef, const glm::vec3& from, const glm::vec3& to);
    // Complete when the path reaches the target's polygon and the target lies on the mesh
    // (within the agent radius and a cell, sideways).
    NavPathStatus ClassifyEnd(bool reachedTargetPoly, const glm::vec3& requested,
                              const glm::vec3& snapped) const;
    // Moves a crowd agent over the surface along its corridor; where it ends up.
    glm::vec3 MoveAgentTo(dtCrowdAgent& agent, const glm::vec3& position);
    // Length of the agent's corridor from its position to its target.
    float RemainingPathLength(const dtCrowdAgent& agent);

    FrameLoop& loop_;
    std::uint64_t stepHandler_ = 0;
    NavMeshSettings settings_;
    std::vector<NavBox> boxes_;
    std::unique_ptr<NavTileCache> tiles_;
    std::unique_ptr<dtNavMeshQuery, Deleters> query_;
    std::unique_ptr<dtQueryFilter, Deleters> filter_;
    std::unique_ptr<dtCrowd, Deleters> crowd_;
    std::vector<Ref<NavMeshAgent>> agents_;
    std::vector<Ref<NavMeshObstacle>> obstacles_;
    std::vector<Ref<NavMeshSource>> sources_;
    std::vector<unsigned int> pathScratch_;
    std::vector<float> cornerScratch_;
    bool dirty_ = false;
    std::uint64_t version_ = 0;
};

}  // namespace engine
