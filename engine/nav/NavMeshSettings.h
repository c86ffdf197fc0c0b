#pragma once

#include <glm/glm.hpp>

namespace engine {

// How the navmesh is built and how its agents behave. Changing them on a built mesh marks it for
// a rebuild.
struct NavMeshSettings {
    // The body the walkable space is made for: it keeps this far from walls and obstacles,
    // needs this much headroom and steps up at most this much.
    float agentRadius = 0.3f;
    float agentHeight = 1.8f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlopeDegrees = 45.f;

    // Voxel size of the build; a tile is tileSize x tileSize cells.
    float cellSize = 0.1f;
    float cellHeight = 0.1f;
    int tileSize = 64;

    int maxObstacles = 256;
    int maxAgents = 128;
    // The largest NavMeshAgent radius the crowd handles.
    float maxAgentRadius = 1.f;
    // Half size of the box searched around a query point for the nearest place on the mesh.
    glm::vec3 queryExtents{2.f, 2.f, 2.f};

    // Stall rule (see NavMeshAgent): an agent whose remaining distance has not dropped by
    // stallProgress metres (or halved, near the end) for stallSeconds is stalled and tries to
    // get free; after maxStallRetries stalls in a row it gives up with a partial path.
    float stallSeconds = 1.5f;
    float stallProgress = 0.2f;
    int maxStallRetries = 8;

    // Rebuild in the physics step once a source was added, removed or moved.
    bool autoRebuild = true;
};

}  // namespace engine
