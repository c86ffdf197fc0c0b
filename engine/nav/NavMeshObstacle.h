#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class NavMesh;

// A box (centre and size in local space) that cuts its footprint, widened by the agent radius,
// out of the navmesh while it is enabled and carving. Turned about the vertical axis only.
// Changes take effect at the next physics step (or NavMesh::Rebuild); agents whose walk
// crosses the changed tiles re-plan. A carving obstacle that moves more than moveThreshold
// (or turns more than a degree) is cut again at its new place.
class NavMeshObstacle : public Component {
public:
    const glm::vec3& Center() const { return center_; }
    void SetCenter(const glm::vec3& center) { center_ = center; }
    const glm::vec3& Size() const { return size_; }
    void SetSize(const glm::vec3& size) { size_ = size; }
    bool Carving() const { return carving_; }
    void SetCarving(bool carving) { carving_ = carving; }
    float MoveThreshold() const { return moveThreshold_; }
    void SetMoveThreshold(float metres) { moveThreshold_ = metres; }
    // The obstacle is cut into the current mesh.
    bool IsCarved() const { return !carveRefs_.empty(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMesh;

    struct Footprint {
        glm::vec3 center{0.f};
        glm::vec3 halfExtents{0.f};
        float yawRadians = 0.f;
    };

    Footprint CurrentFootprint(const NavMesh& mesh) const;
    // Adds, moves or removes the cut to match the carving flag and the transform.
    void SyncCarve(NavMesh& mesh);
    void ReleaseCarve(NavMesh& mesh);
    // The mesh was rebuilt from scratch: the old cut is gone with it.
    void ForgetCarve() { carveRefs_.clear(); }

    glm::vec3 center_{0.f};
    glm::vec3 size_{1.f};
    bool carving_ = true;
    float moveThreshold_ = 0.1f;
    // The cut's pieces in the tile cache; a long obstacle takes several.
    std::vector<unsigned int> carveRefs_;
    Footprint carved_;
    bool warnedFull_ = false;
};

}  // namespace engine
