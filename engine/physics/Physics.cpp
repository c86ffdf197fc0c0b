/*
 * Forwards each static call to the PhysicsWorld that is current at that moment, so nothing is
 * stored here between calls. Settings go to the world itself, casts and overlaps to its
 * PhysicsQueries. Casts given an origin and a direction turn a zero direction away before they
 * build a Ray, while the forms that take a Ray pass it on as it stands. Queries with many results
 * fill a local vector and return it.
 */
#include "engine/physics/Physics.h"

#include "engine/core/CurrentInstance.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

// Looked up on each call instead of cached, so a call cannot reach a world that has since been
// replaced as the current one.
PhysicsWorld& World() {
    return CurrentInstance<PhysicsWorld>::Get();
}

// The squared length is enough here and saves a square root. A NaN component makes the comparison
// false, so such a direction counts as none, and so does one so short that its square underflows
// to 0, such as 1e-30.
bool HasDirection(const glm::vec3& direction) {
    return glm::dot(direction, direction) > 0.f;
}

}  // namespace

glm::vec3 Physics::Gravity() {
    return World().Gravity();
}

void Physics::SetGravity(const glm::vec3& gravity) {
    World().SetGravity(gravity);
}

bool Physics::QueriesHitTriggers() {
    return World().QueriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool hit) {
    World().SetQueriesHitTriggers(hit);
}

bool Physics::AutoSyncTransforms() {
    return World().AutoSyncTransforms();
}

void Physics::SetAutoSyncTransforms(bool sync) {
    World().SetAutoSyncTransforms(sync);
}

void Physics::SyncTransforms() {
    World().SyncTransforms();
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    World().IgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    return World().GetIgnoreLayerCollision(layerA, layerB);
}

std::optional<RaycastHit> Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                           float maxDistance, std::uint32_t layerMask,
                                           QueryTriggerInteraction triggers) {
    // A zero direction gives no end point to cast towards, so it is answered as a miss before a
    // Ray is made from it.
    if (!HasDirection(direction)) {
        return std::nullopt;
    }
    return World().Queries().Raycast(Ray(origin, direction), maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                           QueryTriggerInteraction triggers) {
    // The direction is later multiplied by the cast length, so distances are in world units only
    // if the ray's direction has length 1.
    return World().Queries().Raycast(ray, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    World().Queries().RaycastAll(ray, maxDistance, layerMask, triggers, hits);
    return hits;
}

std::optional<RaycastHit> Physics::SphereCast(const glm::vec3& origin, float radius,
                                              const glm::vec3& direction, float maxDistance,
                                              std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    if (!HasDirection(direction)) {
        return std::nullopt;
    }
    return World().Queries().SphereCast(Ray(origin, direction), radius, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance,
                                              std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    return World().Queries().SphereCast(ray, radius, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::SphereCastAll(const glm::vec3& origin, float radius,
                                               const glm::vec3& direction, float maxDistance,
                                               std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    // With a zero direction the world is not reached at all, so no transform sync happens either
    // and the list stays empty.
    if (HasDirection(direction)) {
        World().Queries().SphereCastAll(Ray(origin, direction), radius, maxDistance, layerMask, triggers,
                                        hits);
    }
    return hits;
}

int Physics::SphereCastNonAlloc(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                std::span<RaycastHit> results, float maxDistance, std::uint32_t layerMask,
                                QueryTriggerInteraction triggers) {
    // Returns before `results` is touched, so its old contents remain; callers must read only as
    // many entries as the returned count.
    if (!HasDirection(direction)) {
        return 0;
    }
    return World().Queries().SphereCastNonAlloc(Ray(origin, direction), radius, results, maxDistance,
                                                layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> colliders;
    // A radius that is zero, negative or NaN gives an empty list.
    World().Queries().OverlapSphere(center, radius, layerMask, triggers, colliders);
    return colliders;
}

std::vector<Collider*> Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                           const glm::quat& rotation, std::uint32_t layerMask,
                                           QueryTriggerInteraction triggers) {
    std::vector<Collider*> colliders;
    // The pointers do not own their colliders, so the list must not be kept past the life of the
    // colliders in it.
    World().Queries().OverlapBox(center, halfExtents, rotation, layerMask, triggers, colliders);
    return colliders;
}

}  // namespace engine
