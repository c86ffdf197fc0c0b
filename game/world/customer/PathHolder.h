#pragma once

// The store scene's walking paths: the customers' roam paths (normal ones first, then the near
// ones), the pedestrians' street paths, the browsers' move-out paths and the tutorial path.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/SplinePath.h"
#include "game/utility/MonoSingleton.h"

class PathHolder : public MonoSingleton<PathHolder> {
public:
    using Path = std::shared_ptr<const engine::SplinePath>;

    std::vector<Path> pathRoam;
    std::vector<Path> pathStreet;
    std::vector<Path> pathMoveOut;
    Path tutPath;
    // First and last index of the near paths in pathRoam; those below x are the normal paths.
    glm::ivec2 pathNearRange{0, 0};
    // The next near path to hand out.
    int pathIndex = 0;

    void Start() override { pathIndex = pathNearRange.x; }

    // A normal path at random; nullptr (and index -1) when there are none.
    Path GetRandomPath(int& index) const;
    // The near paths in turn, starting again after the last; nullptr when there are none.
    Path GetPathNear(int& index);
    // The roam path of that index, or the tutorial path for -1; nullptr for any other index.
    Path RoamPathAt(int index) const;
    Path GetRandomPathStreet() const;
    Path GetRandomPathMoveOut() const;
};
