/*
 * Answers ray, sphere, capsule and overlap queries against one Bullet collision world. A query
 * builds a filter, syncs poses if the world asks for it and runs a Bullet test, whose callback
 * first screens whole objects with MayHit and then judges each touched collider with Accepts.
 * Casts go through HitCollector, which turns Bullet's fractions into distances; overlaps and
 * penetrations test a temporary probe object instead. The single-hit casts and SphereCastNonAlloc
 * share scratchHits_, so none of them may start while another is running, not even from a capsule
 * sweep's collider filter.
 */
#include "engine/physics/PhysicsQueries.h"

#include <algorithm>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/LayerMask.h"
#include "engine/physics/BulletUtil.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using bullet::ToBt;
using bullet::ToGlm;

// What one query accepts, split into a test per broadphase object and a test per collider. Both
// pointers are borrowed and must stay valid until the query ends; MakeFilter leaves them null, so
// only the capsule queries use them.
struct PhysicsQueries::QueryFilter {
    std::uint32_t layerMask;
    bool hitTriggers;
    const Collider* ignore = nullptr;  // with its object or body
    const ColliderFilter* vet = nullptr;

    // The caller's function runs last, so it sees only colliders that have already passed the
    // layer and trigger tests.
    bool Accepts(Collider& collider) const {
        return (layerMask & LayerMask::Bit(collider.Layer())) != 0 &&
               (hitTriggers || !collider.IsTrigger()) && (!vet || (*vet)(collider));
    }
    // Standalone colliders are judged before their narrowphase; bodies per part, on a hit.
    bool MayHit(const btBroadphaseProxy& proxy) const {
        // The user index tells what the user pointer points to, so it has to be checked before
        // that pointer is cast.
        const auto* object = static_cast<const btCollisionObject*>(proxy.m_clientObject);
        if (object->getUserIndex() == bullet::kColliderObject) {
            auto* collider = static_cast<Collider*>(object->getUserPointer());
            // Ignoring a collider that has a body also ignores the other colliders attached to
            // that body. Without a body, only the collider itself is left out.
            const Rigidbody* ignoredBody = ignore ? ignore->AttachedRigidbody() : nullptr;
            if (ignore &&
                (collider == ignore || (ignoredBody && collider->AttachedRigidbody() == ignoredBody))) {
                return false;
            }
            return Accepts(*collider);
        }
        // A body passes whatever its layer, because its parts may differ in layer and trigger
        // state; Accepts sorts them out once a part is hit. Only the ignored collider's own body
        // is dropped as a whole here.
        if (object->getUserIndex() == bullet::kBodyObject) {
            // A body object's user pointer is its Rigidbody.
            return !ignore || !ignore->AttachedRigidbody() ||
                   object->getUserPointer() != ignore->AttachedRigidbody();
        }
        // Objects tagged as neither kind are left out of every query.
        return false;
    }
};

// Both worlds are held by reference and must outlive this object.
PhysicsQueries::PhysicsQueries(PhysicsWorld& world, btCollisionWorld& collisionWorld)
    : world_(world), collisionWorld_(collisionWorld) {}

void PhysicsQueries::SyncIfAuto() {
    if (world_.AutoSyncTransforms()) {
        world_.SyncTransforms();
    }
}

// Brings a distance into the range 0 to kMaxQueryDistance: infinity becomes 10000 and -5 becomes
// 0. The negated test also sends NaN to 0, which the casts treat as a miss. The upper limit keeps
// the end point finite, since an infinite length would put infinities or NaN into its coordinates.
float PhysicsQueries::ClampDistance(float maxDistance) {
    if (!(maxDistance > 0.f)) {
        return 0.f;
    }
    return std::min(maxDistance, kMaxQueryDistance);
}

// Collide takes triggers in whatever the setting, UseGlobal follows hitTriggers_, and any other
// value leaves them out.
PhysicsQueries::QueryFilter PhysicsQueries::MakeFilter(std::uint32_t layerMask,
                                                       QueryTriggerInteraction triggers) const {
    const bool hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                             (triggers == QueryTriggerInteraction::UseGlobal && hitTriggers_);
    return QueryFilter{layerMask, hitTriggers};
}

namespace {

// One hit per collider, nearest first.
void SortAndDeduplicate(std::vector<RaycastHit>& hits) {
    // Sorting has to come first: the loop below keeps the first hit it meets for each collider,
    // which is then the nearest one. Hits at equal distance stay in the order Bullet reported
    // them.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    // Kept hits are packed at the front, in [begin, end). Hits A at 2, B at 3 and A at 5 become A
    // at 2 and B at 3. `end` never passes `it`, so no hit is overwritten before it has been read.
    std::vector<RaycastHit>::iterator end = hits.begin();
    for (auto it = hits.begin(); it != hits.end(); ++it) {
        const Collider* collider = it->collider;
        if (std::none_of(hits.begin(), end,
                         [&](const RaycastHit& kept) { return kept.collider == collider; })) {
            *end++ = *it;
        }
    }
    hits.erase(end, hits.end());
}

}  // namespace

// Keeps the nearest hit, or all of them, of the parts the filter accepts.
struct PhysicsQueries::HitCollector {
    const QueryFilter& filter;
    bool closestOnly;
    // The full length of the cast, which turns Bullet's 0 to 1 fraction into a distance and back.
    float length;
    std::vector<RaycastHit>& out;

    // Returns the fraction below which Bullet should keep looking.
    float Offer(const btCollisionObject& object, const btCollisionWorld::LocalShapeInfo* part, float fraction,
                const btVector3& point, const btVector3& normal, bool normalInWorldSpace, float current) {
        // For a compound, Bullet puts the index of the child shape in m_triangleIndex; -1 is
        // passed when it reports no part.
        Collider* collider = bullet::ColliderAt(object, part ? part->m_triangleIndex : -1);
        if (!collider || !filter.Accepts(*collider)) {
            // Leaving the fraction unchanged keeps a refused part from shortening the cast, so a
            // collider behind it can still be found.
            return current;
        }
        // A local normal needs only the object's rotation, since a translation must not change a
        // direction.
        const btVector3 worldNormal =
            normalInWorldSpace ? normal : object.getWorldTransform().getBasis() * normal;
        RaycastHit hit;
        hit.collider = collider;
        hit.point = ToGlm(point);
        // Normalising a near-zero vector would divide by almost nothing, so such a hit gets a zero
        // normal.
        hit.normal = worldNormal.fuzzyZero() ? glm::vec3(0.f) : glm::normalize(ToGlm(worldNormal));
        // A fraction of 0.25 on a cast of length 40 is a distance of 10.
        hit.distance = fraction * length;
        // Lowering the fraction here would make Bullet skip the colliders farther along, which
        // this mode must also collect.
        if (!closestOnly) {
            out.push_back(hit);
            return current;
        }
        // In this mode `out` holds at most one hit, so it must be empty when the cast begins. On a
        // tie the earlier hit stays.
        if (out.empty()) {
            out.push_back(hit);
        } else if (hit.distance < out.front().distance) {
            out.front() = hit;
        }
        // Tells Bullet to drop whatever lies farther than the best hit so far: 10 on a length of
        // 40 gives 0.25.
        return out.front().distance / length;
    }
};

std::optional<RaycastHit> PhysicsQueries::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                                  QueryTriggerInteraction triggers) {
    // Clearing keeps the capacity, so repeated casts can reuse the same storage.
    scratchHits_.clear();
    // Radius 0 makes Sweep take its ray branch.
    Sweep(ray, 0.f, maxDistance, MakeFilter(layerMask, triggers), true, scratchHits_);
    if (scratchHits_.empty()) {
        return std::nullopt;
    }
    return scratchHits_.front();
}

void PhysicsQueries::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                QueryTriggerInteraction triggers, std::vector<RaycastHit>& out) {
    out.clear();
    Sweep(ray, 0.f, maxDistance, MakeFilter(layerMask, triggers), false, out);
    SortAndDeduplicate(out);
}

std::optional<RaycastHit> PhysicsQueries::SphereCast(const Ray& ray, float radius, float maxDistance,
                                                     std::uint32_t layerMask,
                                                     QueryTriggerInteraction triggers) {
    scratchHits_.clear();
    Sweep(ray, radius, maxDistance, MakeFilter(layerMask, triggers), true, scratchHits_);
    if (scratchHits_.empty()) {
        return std::nullopt;
    }
    return scratchHits_.front();
}

void PhysicsQueries::SphereCastAll(const Ray& ray, float radius, float maxDistance, std::uint32_t layerMask,
                                   QueryTriggerInteraction triggers, std::vector<RaycastHit>& out) {
    out.clear();
    Sweep(ray, radius, maxDistance, MakeFilter(layerMask, triggers), false, out);
    SortAndDeduplicate(out);
}

int PhysicsQueries::SphereCastNonAlloc(const Ray& ray, float radius, std::span<RaycastHit> results,
                                       float maxDistance, std::uint32_t layerMask,
                                       QueryTriggerInteraction triggers) {
    // All hits are gathered and sorted before the cut, because Bullet need not report them by
    // distance and the first few might not be the nearest. With five hits and room for three, the
    // nearest three are copied and 3 is returned.
    SphereCastAll(ray, radius, maxDistance, layerMask, triggers, scratchHits_);
    const std::size_t count = std::min(results.size(), scratchHits_.size());
    std::copy_n(scratchHits_.begin(), count, results.begin());
    return static_cast<int>(count);
}

// The common path of ray and sphere casts: a radius of zero or less becomes a ray test, a larger
// one a convex sweep. Hits are added to `out`, so callers clear it first.
void PhysicsQueries::Sweep(const Ray& ray, float radius, float maxDistance, const QueryFilter& filter,
                           bool closestOnly, std::vector<RaycastHit>& out) {
    SyncIfAuto();
    const float length = ClampDistance(maxDistance);
    if (length <= 0.f) {
        return;
    }
    const btVector3 from = ToBt(ray.origin);
    // The end point is `length` away only for a unit direction, and HitCollector's distances rely
    // on that.
    const btVector3 to = ToBt(ray.origin + ray.direction * length);
    if (radius <= 0.f) {
        HitCollector collector{filter, closestOnly, length, out};
        struct RayCallback : btCollisionWorld::RayResultCallback {
            RayCallback(HitCollector& c, const btVector3& a, const btVector3& b)
                : collector(c), from(a), to(b) {}
            // Replaces Bullet's own group and mask test, so the filter alone decides which objects
            // are examined.
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                return collector.filter.MayHit(*proxy);
            }
            btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                                     bool normalInWorldSpace) override {
                // That cast reports a ray starting inside a compound's part at 0; such rays miss.
                if (result.m_hitFraction <= 0.f) {
                    return m_closestHitFraction;
                }
                m_collisionObject = result.m_collisionObject;
                // A ray result carries a fraction but no position, so the point is interpolated
                // between the two ends.
                m_closestHitFraction =
                    collector.Offer(*result.m_collisionObject, result.m_localShapeInfo, result.m_hitFraction,
                                    from.lerp(to, result.m_hitFraction), result.m_hitNormalLocal,
                                    normalInWorldSpace, m_closestHitFraction);
                return m_closestHitFraction;
            }
            HitCollector& collector;
            btVector3 from;
            btVector3 to;
        } callback(collector, from, to);
        // The default subsimplex cast stops millimetres short of curved faces.
        callback.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        collisionWorld_.rayTest(from, to, callback);
        return;
    }

    // A sphere looks the same however it is turned, so the identity rotation will do.
    const btSphereShape sphere(radius);
    ConvexSweep(sphere, btTransform(btQuaternion::getIdentity(), from), to, length, filter, closestOnly, out);
}

// Slides the shape from `from` to `to`, which must lie `length` apart, or the reported distances
// would be off.
void PhysicsQueries::ConvexSweep(const btConvexShape& shape, const btTransform& from, const btVector3& to,
                                 float length, const QueryFilter& filter, bool closestOnly,
                                 std::vector<RaycastHit>& out) {
    HitCollector collector{filter, closestOnly, length, out};
    struct SweepCallback : btCollisionWorld::ConvexResultCallback {
        explicit SweepCallback(HitCollector& c) : collector(c) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return collector.filter.MayHit(*proxy);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                                 bool normalInWorldSpace) override {
            // The hit point is on the surface touched; the distance is the centre's travel.
            m_closestHitFraction = collector.Offer(
                *result.m_hitCollisionObject, result.m_localShapeInfo, result.m_hitFraction,
                result.m_hitPointLocal, result.m_hitNormalLocal, normalInWorldSpace, m_closestHitFraction);
            return m_closestHitFraction;
        }
        HitCollector& collector;
    } callback(collector);
    // Both ends share one basis, so the shape moves without turning.
    collisionWorld_.convexSweepTest(&shape, from, btTransform(from.getBasis(), to), callback);
}

namespace {

// A capsule shape along local Y; a short one is a sphere.
btCapsuleShape MakeCapsule(float radius, float height) {
    // Bullet's capsule height runs between the cap centres, so both radii come off: radius 0.5 and
    // height 2 give 1, while height 0.8 gives 0, a plain sphere. The 0.001 floor keeps a zero or
    // negative radius from making an empty shape.
    const float r = std::max(radius, 0.001f);
    return btCapsuleShape(r, std::max(height - 2.f * r, 0.f));
}

}  // namespace

std::optional<RaycastHit> PhysicsQueries::CapsuleSweep(const glm::vec3& center, const glm::quat& rotation,
                                                       float radius, float height, const glm::vec3& direction,
                                                       float maxDistance, std::uint32_t layerMask,
                                                       const Collider* ignore, const ColliderFilter* filter) {
    SyncIfAuto();
    const float length = ClampDistance(maxDistance);
    // The zero check must come before the normalize below, which would divide by zero.
    if (length <= 0.f || glm::dot(direction, direction) <= 0.f) {
        return std::nullopt;
    }
    const btCapsuleShape capsule = MakeCapsule(radius, height);
    const btTransform from = ToBt(center, rotation);
    scratchHits_.clear();
    // Normalising here lets the direction have any length above zero: (0, 0, 5) with a distance of
    // 2 ends 2 units from `center`. Hits at fraction 0 are kept, unlike in the ray branch of
    // Sweep, so a capsule already in contact can be stopped at distance 0.
    ConvexSweep(capsule, from, ToBt(center + glm::normalize(direction) * length), length,
                QueryFilter{layerMask, false, ignore, filter}, true, scratchHits_);
    if (scratchHits_.empty()) {
        return std::nullopt;
    }
    return scratchHits_.front();
}

void PhysicsQueries::CapsulePenetrations(const glm::vec3& center, const glm::quat& rotation, float radius,
                                         float height, std::uint32_t layerMask, const Collider* ignore,
                                         const ColliderFilter* filter, std::vector<Penetration>& out) {
    out.clear();
    SyncIfAuto();
    btCapsuleShape capsule = MakeCapsule(radius, height);
    // The probe is never added to the world. It only points to the capsule, which must therefore
    // live until contactTest returns.
    btCollisionObject probe;
    probe.setCollisionShape(&capsule);
    probe.setWorldTransform(ToBt(center, rotation));
    // Triggers are shut out by the fixed false, whatever hitTriggers_ says.
    const QueryFilter query{layerMask, false, ignore, filter};
    struct ContactCallback : btCollisionWorld::ContactResultCallback {
        ContactCallback(const QueryFilter& f, const btCollisionObject& p, std::vector<Penetration>& o)
            : filter(f), probe(p), out(o) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.MayHit(*proxy); }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                                 const btCollisionObjectWrapper* second, int, int) override {
            // Bullet's contact distance is negative when shapes overlap, so -0.02 becomes a depth
            // of 0.02. Contacts that merely touch or still have a gap are dropped, as there is
            // nothing to push out of.
            const float depth = -point.getDistance();
            if (depth <= 0.f) {
                return 0.f;
            }
            // The normal points from the second object to the first.
            const bool probeFirst = first->getCollisionObject() == &probe;
            // The probe can come as either object of the pair, so it is recognised by its address.
            const btCollisionObjectWrapper* other = probeFirst ? second : first;
            // Read from the touched shape and not from the collision object, so each part of a
            // body names its own collider.
            auto* collider = static_cast<Collider*>(other->getCollisionShape()->getUserPointer());
            if (!collider || !filter.Accepts(*collider)) {
                return 0.f;
            }
            // Flipped when the probe is second, so the normal always leads from the collider
            // towards the capsule, which is the way out.
            const glm::vec3 normal = ToGlm(probeFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB);
            const auto it = std::find_if(out.begin(), out.end(),
                                         [&](const Penetration& p) { return p.collider == collider; });
            // One entry per collider, with normal and depth replaced together: depths of 0.02,
            // 0.05 and 0.01 leave the 0.05 contact.
            if (it == out.end()) {
                out.push_back({collider, normal, depth});
            } else if (depth > it->depth) {
                *it = {collider, normal, depth};
            }
            return 0.f;
        }
        const QueryFilter& filter;
        const btCollisionObject& probe;
        std::vector<Penetration>& out;
    } callback(query, probe, out);
    collisionWorld_.contactTest(&probe, callback);
}

void PhysicsQueries::OverlapSphere(const glm::vec3& center, float radius, std::uint32_t layerMask,
                                   QueryTriggerInteraction triggers, std::vector<Collider*>& out) {
    out.clear();
    // Written as a negation so that NaN is refused too. `out` is already cleared, so an earlier
    // result cannot linger.
    if (!(radius > 0.f)) {
        return;
    }
    btSphereShape sphere(radius);
    Overlap(sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)), MakeFilter(layerMask, triggers),
            out);
}

void PhysicsQueries::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                const glm::quat& rotation, std::uint32_t layerMask,
                                QueryTriggerInteraction triggers, std::vector<Collider*>& out) {
    out.clear();
    // `box` must stay in scope until Overlap returns, because the probe there points to its shape.
    const auto box = bullet::MakeBoxShape(halfExtents);
    Overlap(*box, ToBt(center, rotation), MakeFilter(layerMask, triggers), out);
}

// Adds to `out` without clearing it, which both callers do beforehand. Colliders come in the order
// Bullet reports them, not by distance.
void PhysicsQueries::Overlap(const btCollisionShape& shape, const btTransform& pose,
                             const QueryFilter& filter, std::vector<Collider*>& out) {
    SyncIfAuto();
    btCollisionObject probe;
    // setCollisionShape wants a non-const pointer; the shape is only lent to the probe for this
    // call.
    probe.setCollisionShape(const_cast<btCollisionShape*>(&shape));
    probe.setWorldTransform(pose);
    struct ContactCallback : btCollisionWorld::ContactResultCallback {
        ContactCallback(const QueryFilter& f, const btCollisionObject& p, std::vector<Collider*>& o)
            : filter(f), probe(p), out(o) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.MayHit(*proxy); }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                                 const btCollisionObjectWrapper* second, int, int) override {
            // A distance of exactly 0 counts, so a collider that just touches the shape is listed,
            // whereas CapsulePenetrations leaves it out.
            if (point.getDistance() > 0.f) {
                return 0.f;
            }
            const btCollisionObjectWrapper* other = first->getCollisionObject() == &probe ? second : first;
            // The wrapper holds the leaf shape touched, which names its collider.
            auto* collider = static_cast<Collider*>(other->getCollisionShape()->getUserPointer());
            // Bullet reports single contact points, so one collider can turn up several times; the
            // search keeps it to one entry.
            if (collider && filter.Accepts(*collider) &&
                std::find(out.begin(), out.end(), collider) == out.end()) {
                out.push_back(collider);
            }
            return 0.f;
        }
        const QueryFilter& filter;
        const btCollisionObject& probe;
        std::vector<Collider*>& out;
    } callback(filter, probe, out);
    collisionWorld_.contactTest(&probe, callback);
}

}  // namespace engine
