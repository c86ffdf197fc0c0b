#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/nav/NavBox.h"
#include "engine/nav/NavMeshSettings.h"

class dtNavMesh;
class dtTileCache;
struct dtTileCacheAlloc;

namespace engine {

// The built navmesh and the tile cache behind it. The boxes are rasterized once into
// per-tile height layers; temporary obstacles are then cut in and out by rebuilding only the
// tiles they touch, which takes a fraction of a millisecond instead of a whole build.
class NavTileCache {
public:
    // Polygon flag of walkable floor; queries include only polygons that have it.
    static constexpr unsigned short kWalkFlag = 1;

    // nullptr (with a log line) when no box is walkable or the build fails.
    static std::unique_ptr<NavTileCache> Build(const std::vector<NavBox>& boxes,
                                               const NavMeshSettings& settings);
    ~NavTileCache();
    NavTileCache(const NavTileCache&) = delete;
    NavTileCache& operator=(const NavTileCache&) = delete;

    dtNavMesh& Mesh() { return *mesh_; }

    // A box turned about the vertical axis, cut into as many pieces as it takes for each to touch
    // no more tiles than the cache rebuilds for one obstacle; the pieces' handles, or none (and
    // nothing added) when the cache holds no more obstacles.
    std::vector<unsigned int> AddObstacle(const glm::vec3& center, const glm::vec3& halfExtents,
                                          float yawRadians);
    void RemoveObstacle(unsigned int obstacle);
    // Rebuilds the tiles touched by obstacle changes since the last call; true when any did.
    bool Update();

private:
    struct Compressor;
    struct MeshProcess;
    struct BoxMesh;

    NavTileCache();
    static BoxMesh MakeBoxMesh(const NavBox& box, float maxSlopeDegrees);
    bool AddTileLayers(int tx, int tz, const std::vector<BoxMesh>& meshes);
    // Processes queued obstacle requests so that new ones fit.
    void Flush();

    NavMeshSettings settings_;
    glm::vec3 origin_{0.f};
    glm::vec3 top_{0.f};
    std::unique_ptr<dtTileCacheAlloc> alloc_;
    std::unique_ptr<Compressor> compressor_;
    std::unique_ptr<MeshProcess> meshProcess_;
    dtTileCache* cache_ = nullptr;
    dtNavMesh* mesh_ = nullptr;
    bool changed_ = false;
};

}  // namespace engine
