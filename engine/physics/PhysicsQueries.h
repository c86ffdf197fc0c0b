#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Ray.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

class btCollisionShape;
class btCollisionWorld;
class btConvexShape;
class btTransform;
class btVector3;

namespace engine {

class Collider;
class PhysicsWorld;

// The queries of one PhysicsWorld: ray, sphere and capsule casts and overlaps against its
// colliders. They see the poses of the world's last step or SyncTransforms, unless the world
// syncs before each query (its AutoSyncTransforms).
class PhysicsQueries {
public:
    PhysicsQueries(PhysicsWorld& world, btCollisionWorld& collisionWorld);
    PhysicsQueries(const PhysicsQueries&) = delete;
    PhysicsQueries& operator=(const PhysicsQueries&) = delete;

    // Whether queries with QueryTriggerInteraction::UseGlobal report triggers (default true).
    bool HitTriggers() const { return hitTriggers_; }
    void SetHitTriggers(bool hit) { hitTriggers_ = hit; }

    // An infinite distance is cut to kMaxQueryDistance; casts that start inside a collider do not
    // report it. The "All" forms give one hit per collider, nearest first.
    static constexpr float kMaxQueryDistance = 10000.f;
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                      QueryTriggerInteraction triggers);
    void RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                    QueryTriggerInteraction triggers, std::vector<RaycastHit>& out);
    std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance,
                                         std::uint32_t layerMask, QueryTriggerInteraction triggers);
    void SphereCastAll(const Ray& ray, float radius, float maxDistance, std::uint32_t layerMask,
                       QueryTriggerInteraction triggers, std::vector<RaycastHit>& out);
    // The nearest results.size() hits, sorted; returns how many were written. Allocates nothing
    // once warmed up.
    int SphereCastNonAlloc(const Ray& ray, float radius, std::span<RaycastHit> results, float maxDistance,
                           std::uint32_t layerMask, QueryTriggerInteraction triggers);
    // Colliders touching the shape, each once.
    void OverlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask,
                       QueryTriggerInteraction triggers, std::vector<Collider*>& out);
    void OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation,
                    std::uint32_t layerMask, QueryTriggerInteraction triggers, std::vector<Collider*>& out);

    // Character queries. A capsule lies along its rotation's local Y, `height` long caps included.
    // Colliders of `ignore`'s own object or body are left out, and so is any collider the optional
    // filter refuses. Triggers never count.
    using ColliderFilter = std::function<bool(Collider&)>;
    // The nearest hit of the capsule swept from `center` along `direction` (normalised); the
    // distance is how far the capsule travelled. A collider it starts touching or inside is hit at
    // distance 0 when the sweep goes into it, and not at all when it goes away or along.
    std::optional<RaycastHit> CapsuleSweep(const glm::vec3& center, const glm::quat& rotation, float radius,
                                           float height, const glm::vec3& direction, float maxDistance,
                                           std::uint32_t layerMask, const Collider* ignore,
                                           const ColliderFilter* filter);
    // One way out of an overlap: moving `depth` along `normal` separates the capsule from that
    // contact.
    struct Penetration {
        Collider* collider = nullptr;
        glm::vec3 normal{0.f};
        float depth = 0.f;
    };
    // The capsule's overlaps with solid colliders, the deepest contact of each collider.
    void CapsulePenetrations(const glm::vec3& center, const glm::quat& rotation, float radius, float height,
                             std::uint32_t layerMask, const Collider* ignore, const ColliderFilter* filter,
                             std::vector<Penetration>& out);

private:
    struct QueryFilter;
    struct HitCollector;

    // Brings the world's poses in first when it syncs before each query.
    void SyncIfAuto();
    void Sweep(const Ray& ray, float radius, float maxDistance, const QueryFilter& filter, bool closestOnly,
               std::vector<RaycastHit>& out);
    void ConvexSweep(const btConvexShape& shape, const btTransform& from, const btVector3& to, float length,
                     const QueryFilter& filter, bool closestOnly, std::vector<RaycastHit>& out);
    void Overlap(const btCollisionShape& shape, const btTransform& pose, const QueryFilter& filter,
                 std::vector<Collider*>& out);
    QueryFilter MakeFilter(std::uint32_t layerMask, QueryTriggerInteraction triggers) const;
    static float ClampDistance(float maxDistance);

    PhysicsWorld& world_;
    btCollisionWorld& collisionWorld_;
    std::vector<RaycastHit> scratchHits_;
    bool hitTriggers_ = true;
};

}  // namespace engine
