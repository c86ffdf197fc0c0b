#pragma once

// The steps every walker of the store takes alike: placing itself on its spline path, following a
// path out at physics steps, turning toward a shelf and drawing its look.

#include <glm/glm.hpp>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Transform.h"
#include "engine/math/SplinePath.h"

class CustomerVisual;
struct CharacterData;

class WalkerSteps {
public:
    WalkerSteps() = delete;

    // The most a walker turns in one physics step while it follows a path out.
    static constexpr float kFollowTurnDegrees = 4.f;
    // How long a walker takes to turn toward a shelf.
    static constexpr float kLookAtDuration = 0.5f;

    // Puts the walker at `distance` along the path (the end point beyond its length), facing at
    // once from where it stood toward the new point.
    static void PlaceOnPath(engine::Transform& walker, const engine::SplinePath& path, float distance);
    // Walks the path once per frame at `speed` while `roaming` holds, placed as PlaceOnPath does.
    // True when the walk reached the path's end; false when `roaming` was cleared, in which case
    // the step that sees it does not move. Both references live as long as the walker.
    static engine::Task<bool> Roam(engine::Transform& walker, const engine::SplinePath& path, float& distance,
                                   float speed, const bool& roaming, engine::CancellationToken token);
    // Follows the path from `distance` to its end, one physics step at a time, turning at most
    // kFollowTurnDegrees a step toward the motion. `distance` lives as long as the walker.
    static engine::Task<void> FollowPathToEnd(engine::Transform& walker, const engine::SplinePath& path,
                                              float& distance, float speed, engine::CancellationToken token);
    // Starts the turn toward a point (height included) and does not wait for it.
    static void TurnToward(engine::Transform& walker, const glm::vec3& point);
    // The walker's model and the walker itself back to their pools.
    static void Despawn(engine::Transform& walker, CustomerVisual* visual);
    // The Character row whose id is drawn from 0 to the row count - 1; nullptr, logged, when the
    // table is missing or no row has the drawn id.
    static const CharacterData* RandomCharacter();
};
