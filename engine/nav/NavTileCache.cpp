#include "engine/nav/NavTileCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourTileCache.h>
#include <recastnavigation/DetourTileCacheBuilder.h>
#include <recastnavigation/Recast.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Tile cache layers a tile is expected to hold: one per walkable storey over it.
constexpr int kLayersPerTile = 4;
constexpr float kMaxSimplificationError = 1.3f;
// One tile is rebuilt per update call; this bounds a runaway loop, not a normal one.
constexpr int kMaxUpdateCalls = 1 << 14;

// Recast's messages go to our log; its timers stay off.
class BuildContext : public rcContext {
public:
    BuildContext() : rcContext(true) { enableTimer(false); }

protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        if (category == RC_LOG_ERROR) {
            Log::Warning("NavMesh build: " + std::string(message, static_cast<std::size_t>(length)));
        }
    }
};

struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct LayerSetDeleter {
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};

int NextPowerOfTwo(int value) {
    int result = 1;
    while (result < value) {
        result <<= 1;
    }
    return result;
}

int Log2(int powerOfTwo) {
    int bits = 0;
    while ((1 << bits) < powerOfTwo) {
        ++bits;
    }
    return bits;
}

}  // namespace

// A box as Recast input: 8 vertices and 12 triangles wound so that faces point outward,
// which is what lets the slope test see a top face as floor.
struct NavTileCache::BoxMesh {
    float verts[8 * 3];
    int tris[12 * 3];
    unsigned char areas[12];
    glm::vec3 min;
    glm::vec3 max;
};

NavTileCache::BoxMesh NavTileCache::MakeBoxMesh(const NavBox& box, float maxSlopeDegrees) {
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 5, 7, 3}, {0, 4, 5, 1},
                                         {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 6, 7, 5}};
    BoxMesh mesh{};
    const auto corners = box.Corners();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        mesh.verts[i * 3 + 0] = corners[i].x;
        mesh.verts[i * 3 + 1] = corners[i].y;
        mesh.verts[i * 3 + 2] = corners[i].z;
    }
    int t = 0;
    for (const auto& face : kFaces) {
        glm::vec3 faceCenter(0.f);
        for (int index : face) {
            faceCenter += corners[static_cast<std::size_t>(index)] * 0.25f;
        }
        const glm::vec3 outward = faceCenter - box.center;
        const int quad[2][3] = {{face[0], face[1], face[2]}, {face[0], face[2], face[3]}};
        for (const auto& tri : quad) {
            int a = tri[0];
            int b = tri[1];
            int c = tri[2];
            const glm::vec3 normal =
                glm::cross(corners[static_cast<std::size_t>(b)] - corners[static_cast<std::size_t>(a)],
                           corners[static_cast<std::size_t>(c)] - corners[static_cast<std::size_t>(a)]);
            if (glm::dot(normal, outward) < 0.f) {
                std::swap(b, c);
            }
            mesh.tris[t * 3 + 0] = a;
            mesh.tris[t * 3 + 1] = b;
            mesh.tris[t * 3 + 2] = c;
            ++t;
        }
    }
    if (box.area == NavArea::Walkable) {
        rcMarkWalkableTriangles(nullptr, maxSlopeDegrees, mesh.verts, 8, mesh.tris, 12, mesh.areas);
    }
    mesh.min = box.Min();
    mesh.max = box.Max();
    return mesh;
}

// Layers are small and few, so they are stored as they are.
struct NavTileCache::Compressor : dtTileCacheCompressor {
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        if (bufferSize > maxCompressedSize) {
            return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        }
        std::memcpy(compressed, buffer, static_cast<std::size_t>(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        return compress(compressed, compressedSize, buffer, maxBufferSize, bufferSize);
    }
};

struct NavTileCache::MeshProcess : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
                 unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) {
            polyFlags[i] = polyAreas[i] == DT_TILECACHE_WALKABLE_AREA ? kWalkFlag : 0;
        }
    }
};

NavTileCache::NavTileCache()
    : alloc_(std::make_unique<dtTileCacheAlloc>()),
      compressor_(std::make_unique<Compressor>()),
      meshProcess_(std::make_unique<MeshProcess>()) {}

NavTileCache::~NavTileCache() {
    dtFreeTileCache(cache_);
    dtFreeNavMesh(mesh_);
}

std::unique_ptr<NavTileCache> NavTileCache::Build(const std::vector<NavBox>& boxes,
                                                  const NavMeshSettings& settings) {
    glm::vec3 min(0.f);
    glm::vec3 max(0.f);
    bool anyWalkable = false;
    for (const NavBox& box : boxes) {
        if (box.area != NavArea::Walkable) {
            continue;
        }
        min = anyWalkable ? glm::min(min, box.Min()) : box.Min();
        max = anyWalkable ? glm::max(max, box.Max()) : box.Max();
        anyWalkable = true;
    }
    if (!anyWalkable) {
        Log::Warning("NavMesh: nothing walkable to build on");
        return nullptr;
    }
    // Room below for the climb test and above for the headroom over the highest floor. The
    // base sits a hair above a whole number of cells so that a floor at a whole number of cells
    // (y = 0, most of all) rounds onto its own height rather than one cell up.
    min.y =
        (std::floor((min.y - settings.agentMaxClimb) / settings.cellHeight) + 0.01f) * settings.cellHeight;
    max.y += settings.agentHeight;

    std::unique_ptr<NavTileCache> result(new NavTileCache());
    NavTileCache& self = *result;
    self.settings_ = settings;
    self.origin_ = min;
    self.top_ = max;

    int gridWidth = 0;
    int gridHeight = 0;
    rcCalcGridSize(&min.x, &max.x, settings.cellSize, &gridWidth, &gridHeight);
    const int tileSize = settings.tileSize;
    const int tilesX = (gridWidth + tileSize - 1) / tileSize;
    const int tilesZ = (gridHeight + tileSize - 1) / tileSize;
    const float tileWorld = static_cast<float>(tileSize) * settings.cellSize;

    dtTileCacheParams cacheParams{};
    std::memcpy(cacheParams.orig, &min.x, sizeof(cacheParams.orig));
    cacheParams.cs = settings.cellSize;
    cacheParams.ch = settings.cellHeight;
    cacheParams.width = tileSize;
    cacheParams.height = tileSize;
    cacheParams.walkableHeight = settings.agentHeight;
    cacheParams.walkableRadius = settings.agentRadius;
    cacheParams.walkableClimb = settings.agentMaxClimb;
    cacheParams.maxSimplificationError = kMaxSimplificationError;
    cacheParams.maxTiles = tilesX * tilesZ * kLayersPerTile;
    cacheParams.maxObstacles = settings.maxObstacles;
    self.cache_ = dtAllocTileCache();
    if (!self.cache_ || dtStatusFailed(self.cache_->init(&cacheParams, self.alloc_.get(),
                                                         self.compressor_.get(), self.meshProcess_.get()))) {
        Log::Warning("NavMesh: could not set up the tile cache");
        return nullptr;
    }

    // A 32-bit polygon reference leaves 22 bits for the tile and the polygon in it.
    const int tileBits = std::min(Log2(NextPowerOfTwo(tilesX * tilesZ * kLayersPerTile)), 14);
    dtNavMeshParams meshParams{};
    std::memcpy(meshParams.orig, &min.x, sizeof(meshParams.orig));
    meshParams.tileWidth = tileWorld;
    meshParams.tileHeight = tileWorld;
    meshParams.maxTiles = 1 << tileBits;
    meshParams.maxPolys = 1 << (22 - tileBits);
    self.mesh_ = dtAllocNavMesh();
    if (!self.mesh_ || dtStatusFailed(self.mesh_->init(&meshParams))) {
        Log::Warning("NavMesh: could not set up the mesh (" + std::to_string(tilesX * tilesZ) + " tiles)");
        return nullptr;
    }

    std::vector<BoxMesh> meshes;
    meshes.reserve(boxes.size());
    for (const NavBox& box : boxes) {
        meshes.push_back(MakeBoxMesh(box, settings.agentMaxSlopeDegrees));
    }
    for (int tz = 0; tz < tilesZ; ++tz) {
        for (int tx = 0; tx < tilesX; ++tx) {
            if (!self.AddTileLayers(tx, tz, meshes)) {
                return nullptr;
            }
        }
    }
    for (int tz = 0; tz < tilesZ; ++tz) {
        for (int tx = 0; tx < tilesX; ++tx) {
            if (dtStatusFailed(self.cache_->buildNavMeshTilesAt(tx, tz, self.mesh_))) {
                Log::Warning("NavMesh: could not build tile " + std::to_string(tx) + "," +
                             std::to_string(tz));
                return nullptr;
            }
        }
    }
    return result;
}

bool NavTileCache::AddTileLayers(int tx, int tz, const std::vector<BoxMesh>& meshes) {
    const float cs = settings_.cellSize;
    const float ch = settings_.cellHeight;
    const int walkableHeight = static_cast<int>(std::ceil(settings_.agentHeight / ch));
    const int walkableClimb = static_cast<int>(std::floor(settings_.agentMaxClimb / ch));
    const int walkableRadius = static_cast<int>(std::ceil(settings_.agentRadius / cs));
    // The border lets erosion and region building see past the tile's edge.
    const int border = walkableRadius + 3;
    const int size = settings_.tileSize + border * 2;
    const float tileWorld = static_cast<float>(settings_.tileSize) * cs;

    glm::vec3 tileMin(origin_.x + static_cast<float>(tx) * tileWorld - static_cast<float>(border) * cs,
                      origin_.y,
                      origin_.z + static_cast<float>(tz) * tileWorld - static_cast<float>(border) * cs);
    glm::vec3 tileMax(tileMin.x + static_cast<float>(size) * cs, top_.y,
                      tileMin.z + static_cast<float>(size) * cs);

    BuildContext context;
    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, size, size, &tileMin.x, &tileMax.x, cs, ch)) {
        return false;
    }
    bool touched = false;
    for (const BoxMesh& mesh : meshes) {
        if (mesh.max.x < tileMin.x || mesh.min.x > tileMax.x || mesh.max.z < tileMin.z ||
            mesh.min.z > tileMax.z) {
            continue;
        }
        if (!rcRasterizeTriangles(&context, mesh.verts, 8, mesh.tris, mesh.areas, 12, *solid,
                                  walkableClimb)) {
            return false;
        }
        touched = true;
    }
    if (!touched) {
        return true;
    }
    rcFilterLowHangingWalkableObstacles(&context, walkableClimb, *solid);
    rcFilterLedgeSpans(&context, walkableHeight, walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&context, walkableHeight, walkableClimb, *solid, *compact) ||
        !rcErodeWalkableArea(&context, walkableRadius, *compact)) {
        return false;
    }
    std::unique_ptr<rcHeightfieldLayerSet, LayerSetDeleter> layers(rcAllocHeightfieldLayerSet());
    if (!layers || !rcBuildHeightfieldLayers(&context, *compact, border, walkableHeight, *layers)) {
        return false;
    }
    for (int i = 0; i < layers->nlayers; ++i) {
        const rcHeightfieldLayer& layer = layers->layers[i];
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tx;
        header.ty = tz;
        header.tlayer = i;
        std::memcpy(header.bmin, layer.bmin, sizeof(header.bmin));
        std::memcpy(header.bmax, layer.bmax, sizeof(header.bmax));
        header.width = static_cast<unsigned char>(layer.width);
        header.height = static_cast<unsigned char>(layer.height);
        header.minx = static_cast<unsigned char>(layer.minx);
        header.maxx = static_cast<unsigned char>(layer.maxx);
        header.miny = static_cast<unsigned char>(layer.miny);
        header.maxy = static_cast<unsigned char>(layer.maxy);
        header.hmin = static_cast<unsigned short>(layer.hmin);
        header.hmax = static_cast<unsigned short>(layer.hmax);
        unsigned char* data = nullptr;
        int dataSize = 0;
        if (dtStatusFailed(dtBuildTileCacheLayer(compressor_.get(), &header, layer.heights, layer.areas,
                                                 layer.cons, &data, &dataSize))) {
            return false;
        }
        if (dtStatusFailed(cache_->addTile(data, dataSize, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            dtFree(data);
            Log::Warning("NavMesh: more height layers than the tile cache holds; some floor is left out");
        }
    }
    return true;
}

std::vector<unsigned int> NavTileCache::AddObstacle(const glm::vec3& center, const glm::vec3& halfExtents,
                                                    float yawRadians) {
    // The cache bounds a turned box by the circle round its longer half side (radius 1.41 of it)
    // and rebuilds at most DT_MAX_TOUCHED_TILES tiles for one obstacle: pieces whose bounds span at
    // most two tiles a side stay within that.
    const float tileWorld = static_cast<float>(settings_.tileSize) * settings_.cellSize;
    const float maxHalf = tileWorld * 0.35f;
    const int across = std::max(1, static_cast<int>(std::ceil(halfExtents.x / maxHalf)));
    const int along = std::max(1, static_cast<int>(std::ceil(halfExtents.z / maxHalf)));
    const glm::vec3 half(halfExtents.x / static_cast<float>(across), halfExtents.y,
                         halfExtents.z / static_cast<float>(along));
    // Local +x lies along (cos a, 0, -sin a) and local +z along (sin a, 0, cos a).
    const glm::vec3 right(std::cos(yawRadians), 0.f, -std::sin(yawRadians));
    const glm::vec3 forward(std::sin(yawRadians), 0.f, std::cos(yawRadians));

    std::vector<unsigned int> pieces;
    for (int i = 0; i < across; ++i) {
        for (int j = 0; j < along; ++j) {
            const glm::vec3 piece = center + right * (half.x * static_cast<float>(2 * i + 1 - across)) +
                                    forward * (half.z * static_cast<float>(2 * j + 1 - along));
            dtObstacleRef ref = 0;
            dtStatus status = cache_->addBoxObstacle(&piece.x, &half.x, yawRadians, &ref);
            if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
                Flush();
                status = cache_->addBoxObstacle(&piece.x, &half.x, yawRadians, &ref);
            }
            if (dtStatusFailed(status)) {
                for (unsigned int added : pieces) {
                    RemoveObstacle(added);
                }
                return {};
            }
            pieces.push_back(ref);
        }
    }
    changed_ = true;
    return pieces;
}

void NavTileCache::RemoveObstacle(unsigned int obstacle) {
    dtStatus status = cache_->removeObstacle(obstacle);
    if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        Flush();
        status = cache_->removeObstacle(obstacle);
    }
    if (!dtStatusFailed(status)) {
        changed_ = true;
    }
}

void NavTileCache::Flush() {
    bool upToDate = false;
    for (int i = 0; i < kMaxUpdateCalls && !upToDate; ++i) {
        cache_->update(0.f, mesh_, &upToDate);
    }
}

bool NavTileCache::Update() {
    if (!changed_) {
        return false;
    }
    Flush();
    changed_ = false;
    return true;
}

}  // namespace engine
