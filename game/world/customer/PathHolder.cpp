/*
 * Hands out the scene's paths as shared pointers, so a walker keeps its path alive while using it.
 * Random draws change nothing here; the near paths are dealt in rotation through pathIndex, which
 * Start first sets to the beginning of their range. A failed roam draw writes -1, which RoamPathAt
 * reads as the tutorial path, so callers must test the returned path and not the index.
 */
#include "game/world/customer/PathHolder.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace {

PathHolder::Path Pick(const std::vector<PathHolder::Path>& paths) {
    return paths.empty() ? nullptr : engine::Random::Element(paths);
}

}  // namespace

PathHolder::Path PathHolder::GetRandomPath(int& index) const {
    // Capped by the list size so the draw stays inside pathRoam: with x at 6 but 4 paths loaded,
    // the index is 0 to 3.
    const int normal = std::min(pathNearRange.x, static_cast<int>(pathRoam.size()));
    if (normal <= 0) {
        index = -1;
        return nullptr;
    }
    index = engine::Random::Range(0, normal);
    return pathRoam[static_cast<std::size_t>(index)];
}

PathHolder::Path PathHolder::GetPathNear(int& index) {
    const int last = static_cast<int>(pathRoam.size()) - 1;
    if (last < pathNearRange.x) {
        index = -1;
        return nullptr;
    }
    index = pathIndex;
    const Path path = pathRoam[static_cast<std::size_t>(std::clamp(pathIndex, pathNearRange.x, last))];
    // With a near range of 6 to 8 the turns run 6, 7, 8, then 6 again.
    pathIndex = pathIndex + 1 > pathNearRange.y ? pathNearRange.x : pathIndex + 1;
    return path;
}

PathHolder::Path PathHolder::RoamPathAt(int index) const {
    if (index == -1) {
        return tutPath;
    }
    if (index < 0 || index >= static_cast<int>(pathRoam.size())) {
        return nullptr;
    }
    return pathRoam[static_cast<std::size_t>(index)];
}

PathHolder::Path PathHolder::GetRandomPathStreet() const {
    return Pick(pathStreet);
}

PathHolder::Path PathHolder::GetRandomPathMoveOut() const {
    return Pick(pathMoveOut);
}
