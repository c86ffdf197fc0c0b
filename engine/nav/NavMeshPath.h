#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace engine {

enum class NavPathStatus {
    Complete,  // ends at the target
    Partial,   // ends at the reachable place nearest the target
    Invalid,   // no path: an end is off the mesh, or there is no mesh
};

// The corners of a path over the navmesh, from the start to its end, both included.
struct NavMeshPath {
    NavPathStatus status = NavPathStatus::Invalid;
    std::vector<glm::vec3> corners;

    float Length() const;
};

}  // namespace engine
