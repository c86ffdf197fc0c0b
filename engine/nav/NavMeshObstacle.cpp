#include "engine/nav/NavMeshObstacle.h"

#include <cmath>

#include "engine/core/CurrentInstance.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavTileCache.h"

namespace engine {
namespace {

constexpr float kTurnThresholdRadians = 0.0175f;  // one degree

float AngleBetween(float a, float b) {
    const float difference = std::remainder(a - b, 6.2831853f);
    return std::abs(difference);
}

}  // namespace

void NavMeshObstacle::OnEnable() {
    CurrentInstance<NavMesh>::Get().AddObstacle(*this);
}

void NavMeshObstacle::OnDisable() {
    CurrentInstance<NavMesh>::Get().RemoveObstacle(*this);
}

NavMeshObstacle::Footprint NavMeshObstacle::CurrentFootprint(const NavMesh& mesh) const {
    const Transform& transform = GetTransform();
    const NavMeshSettings& settings = mesh.Settings();
    const glm::vec3 half = glm::abs(size_ * transform.LossyScale()) * 0.5f;
    Footprint footprint;
    footprint.center = transform.TransformPoint(center_);
    // Widened so agent centres keep their radius off it, and reaching below its base so the
    // floor it stands on is caught whatever the voxel rounding.
    footprint.halfExtents = glm::vec3(half.x + settings.agentRadius, half.y + settings.agentMaxClimb * 0.5f,
                                      half.z + settings.agentRadius);
    footprint.center.y -= settings.agentMaxClimb * 0.5f;
    // The tile cache turns boxes so that local +x lies along (cos a, 0, -sin a).
    const glm::vec3 right = transform.Rotation() * glm::vec3(1.f, 0.f, 0.f);
    footprint.yawRadians = std::atan2(-right.z, right.x);
    return footprint;
}

void NavMeshObstacle::SyncCarve(NavMesh& mesh) {
    NavTileCache* tiles = mesh.Tiles();
    if (!tiles) {
        return;
    }
    const bool wanted = carving_ && IsActiveAndEnabled();
    if (!carveRefs_.empty()) {
        if (wanted) {
            const Footprint now = CurrentFootprint(mesh);
            const bool moved = glm::distance(now.center, carved_.center) > moveThreshold_ ||
                               glm::distance(now.halfExtents, carved_.halfExtents) > 1e-3f ||
                               AngleBetween(now.yawRadians, carved_.yawRadians) > kTurnThresholdRadians;
            if (!moved) {
                return;
            }
        }
        ReleaseCarve(mesh);
    }
    if (!wanted) {
        return;
    }
    carved_ = CurrentFootprint(mesh);
    carveRefs_ = tiles->AddObstacle(carved_.center, carved_.halfExtents, carved_.yawRadians);
    if (carveRefs_.empty() && !warnedFull_) {
        warnedFull_ = true;
        Log::Warning("NavMeshObstacle '" + GetGameObject().Name() +
                     "': the navmesh holds no more obstacles (maxObstacles)");
    }
}

void NavMeshObstacle::ReleaseCarve(NavMesh& mesh) {
    if (NavTileCache* tiles = mesh.Tiles()) {
        for (unsigned int piece : carveRefs_) {
            tiles->RemoveObstacle(piece);
        }
    }
    carveRefs_.clear();
}

}  // namespace engine
