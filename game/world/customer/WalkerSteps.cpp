/*
 * Moves walkers along spline paths by advancing a distance the caller owns and reading the
 * position back from the path. Roam steps with rendered frames and turns at once, while
 * FollowPathToEnd steps with physics and limits its turning. Both take the facing from the motion
 * between the old and new position. Despawn and RandomCharacter cover the two ends of a walker's
 * life, its return to the pool and its look.
 */
#include "game/world/customer/WalkerSteps.h"

#include <string>

#include "engine/async/NextFrame.h"
#include "engine/async/NextPhysicsStep.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/MathUtil.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/data/tables/Character.h"
#include "game/data/tables/Database.h"
#include "game/utility/PoolUtility.h"
#include "game/world/customer/CustomerVisual.h"

namespace {

// A motion too short to give a direction leaves the walker's facing as it was.
bool Turned(const glm::vec3& from, const glm::vec3& to, glm::quat& rotation) {
    const glm::vec3 motion = to - from;
    // A near-zero vector has no usable direction to build a rotation from. On false the output is
    // left unwritten, so callers must not read it.
    if (glm::length(motion) <= engine::math::kEpsilon) {
        return false;
    }
    rotation = engine::math::LookRotation(motion);
    return true;
}

}  // namespace

void WalkerSteps::PlaceOnPath(engine::Transform& walker, const engine::SplinePath& path, float distance) {
    const glm::vec3 from = walker.Position();
    const glm::vec3 to = path.GetPointAtDistance(distance);
    glm::quat facing;
    if (Turned(from, to, facing)) {
        walker.SetPositionAndRotation(to, facing);
    } else {
        walker.SetPosition(to);
    }
}

engine::Task<bool> WalkerSteps::Roam(engine::Transform& walker, const engine::SplinePath& path,
                                     float& distance, float speed, const bool& roaming,
                                     engine::CancellationToken token) {
    // The flag is a reference, read again after each awaited frame, so a change made by the
    // trigger stops the walk without a further move.
    while (roaming) {
        distance += speed * engine::Time::DeltaTime();
        PlaceOnPath(walker, path, distance);
        // Tested after placing, so the walker stands on the end point when the walk reports true.
        if (distance >= path.Length()) {
            co_return true;
        }
        co_await engine::NextFrame(token);
    }
    co_return false;
}

engine::Task<void> WalkerSteps::FollowPathToEnd(engine::Transform& walker, const engine::SplinePath& path,
                                                float& distance, float speed,
                                                engine::CancellationToken token) {
    // A start already past the end makes no step: on a path of length 10, leaving at 9.8 and
    // rejoining at 10.35 finishes at once.
    while (distance < path.Length()) {
        // The fixed step length matches the wait on physics steps below; the frame's delta would
        // make the speed depend on the frame rate.
        distance += speed * engine::Time::FixedDeltaTime();
        const glm::vec3 from = walker.Position();
        const glm::vec3 to = path.GetPointAtDistance(distance);
        glm::quat facing;
        if (Turned(from, to, facing)) {
            // Position jumps to the new point while the facing lags behind: at 4 degrees a step, a
            // 90 degree turn needs 23 steps.
            walker.SetPositionAndRotation(
                to, engine::math::RotateTowards(walker.Rotation(), facing, kFollowTurnDegrees));
        } else {
            walker.SetPosition(to);
        }
        co_await engine::NextPhysicsStep(token);
    }
}

void WalkerSteps::TurnToward(engine::Transform& walker, const glm::vec3& point) {
    glm::quat facing;
    // A walker already standing at the point keeps its facing, and no tween is started.
    if (Turned(walker.Position(), point, facing)) {
        engine::Engine::Current().Tweens().Rotate(walker, facing, kLookAtDuration);
    }
}

void WalkerSteps::Despawn(engine::Transform& walker, CustomerVisual* visual) {
    // Visitors and pedestrians without a visual are also sent back through here, so null is
    // accepted and only the walker is returned.
    if (visual) {
        visual->DespawnCharacter();
    }
    PoolUtility::DeSpawnObject(&walker);
}

const CharacterData* WalkerSteps::RandomCharacter() {
    const Character* table = Database::Get<Character>();
    if (!table || table->Collection.empty()) {
        engine::Log::Error("WalkerSteps: no Character rows; the walker has no look");
        return nullptr;
    }
    // The draw is used as an id, not as a position in the table: 20 rows give 0 to 19, and a gap
    // in the ids yields no row. The empty table was ruled out above, so the range holds at least
    // one value.
    const int id = engine::Random::Range(0, static_cast<int>(table->Collection.size()));
    const CharacterData* row = table->GetRowByID(id);
    if (!row) {
        engine::Log::Error("WalkerSteps: no Character row with id " + std::to_string(id));
    }
    return row;
}
