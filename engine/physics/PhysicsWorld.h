#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PhysicsQueries.h"

class btBroadphaseProxy;
class btCollisionObject;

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
    bool QueriesHitTriggers() const { return queries_.HitTriggers(); }
    void SetQueriesHitTriggers(bool hit) { queries_.SetHitTriggers(hit); }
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

    // Ray, sphere and capsule casts and overlaps against this world's colliders.
    PhysicsQueries& Queries() { return queries_; }
    // The layers an object on `layer` collides with (IgnoreLayerCollision).
    std::uint32_t LayerCollisionMask(int layer) const { return layers_.MaskFor(layer); }
    std::size_t MotorCount() const { return motors_.size(); }

private:
    friend class Collider;
    friend class Rigidbody;
    friend class ContactTracker;
    friend class KinematicCharacterMotor;
    struct Bullet;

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
    // Step phase 2, and handing one motor's new pose to the simulation.
    void MoveCharacters(float deltaSeconds);
    void SyncMotor(KinematicCharacterMotor& motor);
    // The broadphase veto: layers, same body or object, and solid pairs with nothing dynamic.
    bool PairAllowed(const btBroadphaseProxy& a, const btBroadphaseProxy& b) const;

    std::unique_ptr<Bullet> bullet_;
    PhysicsQueries queries_;            // after bullet_, whose world it searches
    std::vector<Collider*> colliders_;  // registered (enabled) colliders
    std::vector<Rigidbody*> bodies_;    // registered (enabled) bodies
    std::vector<Collider*> awake_;      // standalones woken for the coming step
    // Enabled motors; a slot turns null when one leaves while the motors move.
    std::vector<KinematicCharacterMotor*> motors_;
    ContactTracker contacts_;
    LayerCollisionMatrix layers_;
    glm::vec3 gravity_{0.f, -9.81f, 0.f};
    std::uint64_t stepCount_ = 0;
    bool autoSyncTransforms_ = false;
    bool filtersDirty_ = false;
    bool movingCharacters_ = false;
};

}  // namespace engine
