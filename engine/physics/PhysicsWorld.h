#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/LayerMask.h"
#include "engine/math/Ray.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

class btBroadphaseProxy;
class btCollisionObject;
class btCollisionShape;
class btConvexShape;
class btTransform;
class btVector3;

namespace engine {

class Collider;
class KinematicCharacterMotor;
class Rigidbody;

// The engine's Bullet world (single precision). The Engine owns one, outliving the scenes, and
// steps it once per fixed step (FramePhase::PhysicsStep):
//   1. poses in: MovePosition targets, moved kinematic and teleported dynamic bodies, moved static
//      colliders and triggers, changed scales and layers;
//   2. character motors, in the order they were enabled: each moves by sweeps against the world
//      as it stands (earlier motors at their new poses) and hands its new pose in at once;
//   3. one simulation step of the fixed delta;
//   4. poses out: awake dynamic bodies write their Transforms;
//   5. contacts: trigger exits and enters, then collision enters.
// Colliders and bodies join in OnEnable and leave in OnDisable. Queries see the poses of the last
// step or SyncTransforms, unless SetAutoSyncTransforms(true) makes each query sync first.
// A layer pair can be told not to collide; a body's solid colliders collide as the body's layer,
// while queries filter each collider by its own.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    glm::vec3 Gravity() const { return gravity_; }
    void SetGravity(const glm::vec3& gravity);
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    // Whether queries with QueryTriggerInteraction::UseGlobal report triggers (default true).
    bool QueriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
    bool AutoSyncTransforms() const { return autoSyncTransforms_; }
    void SetAutoSyncTransforms(bool sync) { autoSyncTransforms_ = sync; }

    // One fixed step of `deltaSeconds`, as described above.
    void Step(float deltaSeconds);
    // Phase 1 alone: hands moved Transforms to the simulation now.
    void SyncTransforms();
    std::uint64_t StepCount() const { return stepCount_; }
    std::size_t ColliderCount() const { return colliders_.size(); }
    std::size_t BodyCount() const { return bodies_.size(); }
    std::size_t ContactPairCount() const { return contacts_.PairCount(); }

    // Queries. An infinite distance is cut to kMaxQueryDistance; casts that start inside a
    // collider do not report it. The "All" forms give one hit per collider, nearest first.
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
    // The layers an object on `layer` collides with (IgnoreLayerCollision).
    std::uint32_t LayerCollisionMask(int layer) const { return static_cast<std::uint32_t>(MaskFor(layer)); }
    std::size_t MotorCount() const { return motors_.size(); }

private:
    friend class Collider;
    friend class Rigidbody;
    friend class ContactTracker;
    friend class KinematicCharacterMotor;
    struct Bullet;
    struct QueryFilter;
    struct HitCollector;

    // Called by the components.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider, bool tellContacts);
    void ReinsertCollider(Collider& collider);
    void RebuildCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void RefreshBodyMode(Rigidbody& body);
    void ApplyBodyMode(Rigidbody& body);
    void AddMotor(KinematicCharacterMotor& motor);
    void RemoveMotor(KinematicCharacterMotor& motor);

    void BuildParts(Collider& collider);
    void Insert(Collider& collider);
    void Extract(Collider& collider);
    Rigidbody* FindBody(const Collider& collider) const;
    void AddStandalone(Collider& collider);
    void AddToCompound(Collider& collider, Rigidbody& body);
    void UpdateMass(Rigidbody& body);
    void InsertBodyObject(Rigidbody& body);
    void RefreshFilter(btCollisionObject& object, int layer);
    // The broadphase mask of an object on `layer`: the layers it collides with.
    int MaskFor(int layer) const;
    void SyncBody(Rigidbody& body);
    void SyncCollider(Collider& collider);
    void MoveStandalone(Collider& collider, const glm::vec3& position, const glm::quat& rotation);
    void Wake(Collider& collider);
    void WakeAround(const btCollisionObject& object);
    void SettleStandalones();
    void PullPoses();
    void RefreshAllFilters();
    void Sweep(const Ray& ray, float radius, float maxDistance, const QueryFilter& filter, bool closestOnly,
               std::vector<RaycastHit>& out);
    void ConvexSweep(const btConvexShape& shape, const btTransform& from, const btVector3& to, float length,
                     const QueryFilter& filter, bool closestOnly, std::vector<RaycastHit>& out);
    // Step phase 2, and handing one motor's new pose to the simulation.
    void MoveCharacters(float deltaSeconds);
    void SyncMotor(KinematicCharacterMotor& motor);
    void Overlap(const btCollisionShape& shape, const btTransform& pose, const QueryFilter& filter,
                 std::vector<Collider*>& out);
    QueryFilter MakeFilter(std::uint32_t layerMask, QueryTriggerInteraction triggers) const;
    static float ClampDistance(float maxDistance);
    // The collider a hit or contact on `object` refers to (`child` picks a body's compound part).
    static Collider* ColliderAt(const btCollisionObject& object, int child);
    // The broadphase veto: layers, same body or object, and solid pairs with nothing dynamic.
    bool PairAllowed(const btBroadphaseProxy& a, const btBroadphaseProxy& b) const;

    std::unique_ptr<Bullet> bullet_;
    std::vector<Collider*> colliders_;  // registered (enabled) colliders
    std::vector<Rigidbody*> bodies_;    // registered (enabled) bodies
    std::vector<Collider*> awake_;      // standalones woken for the coming step
    // Enabled motors; a slot turns null when one leaves while the motors move.
    std::vector<KinematicCharacterMotor*> motors_;
    std::vector<RaycastHit> scratchHits_;
    ContactTracker contacts_;
    std::array<std::uint32_t, LayerMask::kLayerCount> layerCollisionMasks_;
    glm::vec3 gravity_{0.f, -9.81f, 0.f};
    std::uint64_t stepCount_ = 0;
    bool queriesHitTriggers_ = true;
    bool autoSyncTransforms_ = false;
    bool filtersDirty_ = false;
    bool movingCharacters_ = false;
};

}  // namespace engine
