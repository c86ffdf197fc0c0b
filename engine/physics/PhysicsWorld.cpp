#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletUtil.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/KinematicCharacterMotor.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using bullet::kBodyObject;
using bullet::kColliderObject;
using bullet::ToBt;
using bullet::ToGlm;

namespace {

// Relative poses are recomputed every step; float noise must not count as a move.
constexpr float kPoseTolerance = 1e-5f;

bool NearlyEqual(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a - b), glm::vec3(kPoseTolerance)));
}

bool NearlyEqual(const glm::quat& a, const glm::quat& b) {
    const glm::vec4 va(a.x, a.y, a.z, a.w);
    const glm::vec4 vb(b.x, b.y, b.z, b.w);
    const glm::vec4 tolerance(kPoseTolerance);
    return glm::all(glm::lessThanEqual(glm::abs(va - vb), tolerance)) ||
           glm::all(glm::lessThanEqual(glm::abs(va + vb), tolerance));
}

int FilterGroup(int layer) {
    return static_cast<int>(LayerMask::Bit(layer));
}

// A collider's pose in its body's frame (the body's origin is its Transform's position).
void RelativePose(const Rigidbody& body, const Collider& collider, glm::vec3& offset, glm::quat& rotation) {
    if (&body.GetGameObject() == &collider.GetGameObject()) {
        offset = glm::vec3(0.f);
        rotation = glm::quat(1.f, 0.f, 0.f, 0.f);
        return;
    }
    const Transform& bodyTransform = body.GetTransform();
    const Transform& transform = collider.GetTransform();
    const glm::quat inverse = glm::inverse(bodyTransform.Rotation());
    offset = inverse * (transform.Position() - bodyTransform.Position());
    rotation = glm::normalize(inverse * transform.Rotation());
}

}  // namespace

struct PhysicsWorld::Bullet {
    struct PairFilter : btOverlapFilterCallback {
        explicit PairFilter(const PhysicsWorld& owner) : world(owner) {}
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
            return world.PairAllowed(*a, *b);
        }
        const PhysicsWorld& world;
    };

    // Sphere against box. Bullet's general convex pair runs GJK and, once the sphere is inside the
    // box, EPA: a crowd of trigger spheres inside trigger volumes paid that every step. A trigger
    // only needs the overlap, which the sphere-box pair gives cheaply; two solid colliders keep
    // the general pair and its contact points.
    struct SphereBoxPair : btCollisionAlgorithmCreateFunc {
        SphereBoxPair(btCollisionAlgorithmCreateFunc* solidPair, bool boxFirst) : solid(solidPair) {
            triggers.m_swapped = boxFirst;
        }
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* a,
                                                       const btCollisionObjectWrapper* b) override {
            const bool solidPair = a->getCollisionObject()->hasContactResponse() &&
                                   b->getCollisionObject()->hasContactResponse();
            return (solidPair ? *solid : triggers).CreateCollisionAlgorithm(info, a, b);
        }
        btCollisionAlgorithmCreateFunc* solid;
        btSphereBoxCollisionAlgorithm::CreateFunc triggers;
    };

    explicit Bullet(const PhysicsWorld& owner)
        : filter(owner),
          dispatcher(&configuration),
          sphereBox(
              configuration.getCollisionAlgorithmCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE),
              false),
          boxSphere(
              configuration.getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE),
              true),
          world(&dispatcher, &broadphase, &solver, &configuration) {
        dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereBox);
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxSphere);
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        // Sleeping and static objects keep their boxes; we update the ones we move ourselves.
        world.setForceUpdateAllAabbs(false);
    }

    // Destroyed bottom-up: the world first, while everything it calls into still exists.
    PairFilter filter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    SphereBoxPair sphereBox;
    SphereBoxPair boxSphere;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
};

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<Bullet>(*this)), queries_(*this, bullet_->world) {
    bullet_->world.setGravity(ToBt(gravity_));
}

PhysicsWorld::~PhysicsWorld() {
    // Scenes are gone by now; anything left is taken out before the Bullet world goes.
    for (Collider* collider : colliders_) {
        if (collider->object_ && collider->object_->getBroadphaseHandle()) {
            bullet_->world.removeCollisionObject(collider->object_.get());
        }
        collider->world_ = nullptr;
        collider->body_ = nullptr;
        collider->inCompound_ = false;
    }
    for (Rigidbody* body : bodies_) {
        bullet_->world.removeRigidBody(body->body_.get());
        body->world_ = nullptr;
        body->colliders_.clear();
    }
    for (KinematicCharacterMotor* motor : motors_) {
        motor->world_ = nullptr;
    }
}

// --- settings ---

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
    gravity_ = gravity;
    bullet_->world.setGravity(ToBt(gravity));
    // The world only updates awake bodies; sleeping ones would wake with the old value.
    for (Rigidbody* body : bodies_) {
        ApplyBodyMode(*body);
        body->body_->activate(true);
    }
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layers_.SetIgnore(layerA, layerB, ignore)) {
        filtersDirty_ = true;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    return layers_.Ignores(layerA, layerB);
}

// --- stepping ---

void PhysicsWorld::Step(float deltaSeconds) {
    if (!(deltaSeconds > 0.f)) {
        return;
    }
    SyncTransforms();
    MoveCharacters(deltaSeconds);
    // A variable step of exactly the fixed delta: the frame loop already did the accumulating.
    bullet_->world.stepSimulation(deltaSeconds, 0, deltaSeconds);
    ++stepCount_;
    SettleStandalones();
    PullPoses();
    contacts_.Update(bullet_->dispatcher, stepCount_);
}

void PhysicsWorld::SyncTransforms() {
    if (filtersDirty_) {
        filtersDirty_ = false;
        RefreshAllFilters();
    }
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        SyncBody(*bodies_[i]);
    }
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        SyncCollider(*colliders_[i]);
    }
}

void PhysicsWorld::SyncBody(Rigidbody& body) {
    Transform& transform = body.GetTransform();
    if (body.movePosition_ || body.moveRotation_) {
        transform.SetPositionAndRotation(body.movePosition_.value_or(transform.Position()),
                                         body.moveRotation_.value_or(transform.Rotation()));
        body.movePosition_.reset();
        body.moveRotation_.reset();
    }
    btRigidBody& rigid = *body.body_;
    const int layer = body.GetGameObject().Layer();
    if (layer != body.syncedLayer_) {
        body.syncedLayer_ = layer;
        RefreshFilter(rigid, layer);
    }
    const glm::vec3 position = transform.Position();
    const glm::quat rotation = transform.Rotation();
    if (position != body.syncedPosition_ || rotation != body.syncedRotation_) {
        body.syncedPosition_ = position;
        body.syncedRotation_ = rotation;
        const btTransform pose = ToBt(position, rotation);
        rigid.setWorldTransform(pose);
        if (!body.kinematic_) {
            // A teleport: no sweep from the old pose. Kinematic bodies keep the old pose so the
            // simulation derives their velocity from the move.
            rigid.setInterpolationWorldTransform(pose);
            rigid.activate(true);
        }
        bullet_->world.updateSingleAabb(&rigid);
    }
    body.preStepVelocity_ = ToGlm(rigid.getLinearVelocity());
}

void PhysicsWorld::SyncCollider(Collider& collider) {
    Transform& transform = collider.GetTransform();
    if (&transform.Root() != collider.syncedRoot_) {
        // Re-parented into another hierarchy: it may have joined or left a body.
        ReinsertCollider(collider);
    }
    if (!NearlyEqual(glm::abs(transform.LossyScale()), collider.builtScale_)) {
        RebuildCollider(collider);
        return;
    }
    if (collider.inCompound_) {
        glm::vec3 offset;
        glm::quat rotation;
        RelativePose(*collider.body_, collider, offset, rotation);
        if (NearlyEqual(offset, collider.bodyOffset_) && NearlyEqual(rotation, collider.bodyRotation_)) {
            return;
        }
        // A child object moved inside its body: move its parts in the compound.
        collider.bodyOffset_ = offset;
        collider.bodyRotation_ = rotation;
        Rigidbody& body = *collider.body_;
        btCompoundShape& compound = *body.shape_;
        for (const auto& part : collider.parts_) {
            for (int i = 0; i < compound.getNumChildShapes(); ++i) {
                if (compound.getChildShape(i) == part.shape.get()) {
                    compound.updateChildTransform(i, ToBt(offset + rotation * part.offset, rotation), false);
                }
            }
        }
        compound.recalculateLocalAabb();
        UpdateMass(body);
        bullet_->world.updateSingleAabb(body.body_.get());
        body.body_->activate(true);
        return;
    }
    const int layer = collider.Layer();
    if (layer != collider.syncedLayer_) {
        collider.syncedLayer_ = layer;
        RefreshFilter(*collider.object_, layer);
        Wake(collider);
    }
    const glm::vec3 position = transform.Position();
    const glm::quat rotation = transform.Rotation();
    if (position != collider.syncedPosition_ || rotation != collider.syncedRotation_) {
        MoveStandalone(collider, position, rotation);
    }
}

void PhysicsWorld::PullPoses() {
    for (Rigidbody* body : bodies_) {
        const btRigidBody& rigid = *body->body_;
        if (body->kinematic_ || !rigid.isActive()) {
            continue;
        }
        const btTransform& pose = rigid.getWorldTransform();
        Transform& transform = body->GetTransform();
        transform.SetPositionAndRotation(ToGlm(pose.getOrigin()), ToGlm(pose.getRotation()));
        // Read back what the Transform holds, so that the next step does not see a teleport.
        body->syncedPosition_ = transform.Position();
        body->syncedRotation_ = transform.Rotation();
    }
}

// Static objects sleep, so that resting bodies against them cost nothing; one that moved (or
// arrived) is awake for a single step, long enough for the narrowphase to see its new contacts.
void PhysicsWorld::Wake(Collider& collider) {
    collider.object_->forceActivationState(ACTIVE_TAG);
    if (!collider.awake_) {
        collider.awake_ = true;
        awake_.push_back(&collider);
    }
}

void PhysicsWorld::SettleStandalones() {
    for (Collider* collider : awake_) {
        collider->object_->forceActivationState(ISLAND_SLEEPING);
        collider->awake_ = false;
    }
    awake_.clear();
}

// Bullet leaves sleeping bodies hanging when what they rest on moves or goes away.
void PhysicsWorld::WakeAround(const btCollisionObject& object) {
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (!proxy) {
        return;
    }
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* other) override {
            auto* touched = static_cast<btCollisionObject*>(other->m_clientObject);
            if (!touched->isStaticOrKinematicObject()) {
                touched->activate(true);
            }
            return true;
        }
    } waker;
    bullet_->broadphase.aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, waker);
}

void PhysicsWorld::MoveStandalone(Collider& collider, const glm::vec3& position, const glm::quat& rotation) {
    btCollisionObject& object = *collider.object_;
    const bool solid = !collider.isTrigger_;
    if (solid) {
        WakeAround(object);
    }
    collider.syncedPosition_ = position;
    collider.syncedRotation_ = rotation;
    const glm::vec3 offset = collider.parts_.size() == 1 ? collider.parts_[0].offset : glm::vec3(0.f);
    object.setWorldTransform(ToBt(position + rotation * offset, rotation));
    bullet_->world.updateSingleAabb(&object);
    if (solid) {
        WakeAround(object);
    }
    Wake(collider);
}

// --- filters ---

int PhysicsWorld::MaskFor(int layer) const {
    return static_cast<int>(layers_.MaskFor(layer));
}

void PhysicsWorld::RefreshFilter(btCollisionObject& object, int layer) {
    const int group = FilterGroup(layer);
    const int mask = MaskFor(layer);
    // Re-adding is what makes the broadphase forget pairs the new filter forbids.
    if (btRigidBody* rigid = btRigidBody::upcast(&object)) {
        bullet_->world.removeRigidBody(rigid);
        bullet_->world.addRigidBody(rigid, group, mask);
    } else {
        bullet_->world.removeCollisionObject(&object);
        bullet_->world.addCollisionObject(&object, group, mask);
    }
}

void PhysicsWorld::RefreshAllFilters() {
    for (Collider* collider : colliders_) {
        if (!collider->inCompound_) {
            RefreshFilter(*collider->object_, collider->syncedLayer_);
            Wake(*collider);
        }
    }
    for (Rigidbody* body : bodies_) {
        RefreshFilter(*body->body_, body->syncedLayer_);
    }
}

bool PhysicsWorld::PairAllowed(const btBroadphaseProxy& a, const btBroadphaseProxy& b) const {
    if ((a.m_collisionFilterGroup & b.m_collisionFilterMask) == 0 ||
        (b.m_collisionFilterGroup & a.m_collisionFilterMask) == 0) {
        return false;
    }
    const auto& objectA = *static_cast<const btCollisionObject*>(a.m_clientObject);
    const auto& objectB = *static_cast<const btCollisionObject*>(b.m_clientObject);
    auto ownerBody = [](const btCollisionObject& object) -> const Rigidbody* {
        if (object.getUserIndex() == kBodyObject) {
            return static_cast<const Rigidbody*>(object.getUserPointer());
        }
        if (object.getUserIndex() == kColliderObject) {
            return static_cast<const Collider*>(object.getUserPointer())->body_;
        }
        return nullptr;
    };
    const Rigidbody* bodyA = ownerBody(objectA);
    if (bodyA && bodyA == ownerBody(objectB)) {
        return false;  // a body's own triggers
    }
    if (objectA.getUserIndex() == kColliderObject && objectB.getUserIndex() == kColliderObject &&
        &static_cast<const Collider*>(objectA.getUserPointer())->GetGameObject() ==
            &static_cast<const Collider*>(objectB.getUserPointer())->GetGameObject()) {
        return false;  // a trigger and a solid collider on one static object
    }
    // Two solid objects need something dynamic between them; triggers always get a pair.
    return !(objectA.hasContactResponse() && objectB.hasContactResponse() &&
             objectA.isStaticOrKinematicObject() && objectB.isStaticOrKinematicObject());
}

// --- colliders ---

void PhysicsWorld::AddCollider(Collider& collider) {
    collider.world_ = this;
    collider.registryIndex_ = colliders_.size();
    colliders_.push_back(&collider);
    BuildParts(collider);
    Insert(collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider, bool tellContacts) {
    Extract(collider);
    Collider* last = colliders_.back();
    colliders_[collider.registryIndex_] = last;
    last->registryIndex_ = collider.registryIndex_;
    colliders_.pop_back();
    collider.world_ = nullptr;
    collider.object_.reset();
    collider.ownCompound_.reset();
    collider.parts_.clear();
    // Last, as the exits run game code: the collider is out of the world when they do.
    contacts_.Forget(collider, tellContacts);
}

void PhysicsWorld::ReinsertCollider(Collider& collider) {
    Extract(collider);
    Insert(collider);
}

void PhysicsWorld::RebuildCollider(Collider& collider) {
    Extract(collider);
    BuildParts(collider);
    Insert(collider);
}

void PhysicsWorld::BuildParts(Collider& collider) {
    collider.ownCompound_.reset();
    collider.parts_.clear();
    const glm::vec3 scale = glm::abs(collider.GetTransform().LossyScale());
    collider.BuildShapes(scale, collider.parts_);
    collider.builtScale_ = scale;
    for (auto& part : collider.parts_) {
        part.shape->setUserPointer(&collider);
    }
    if (collider.parts_.size() != 1) {
        collider.ownCompound_ = std::make_unique<btCompoundShape>();
        collider.ownCompound_->setUserPointer(&collider);
        for (auto& part : collider.parts_) {
            collider.ownCompound_->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(part.offset)),
                                                 part.shape.get());
        }
    }
}

Rigidbody* PhysicsWorld::FindBody(const Collider& collider) const {
    for (const Transform* node = &collider.GetTransform(); node; node = node->Parent()) {
        for (Rigidbody* body : node->GetGameObject().GetComponents<Rigidbody>()) {
            if (body->world_ == this) {
                return body;
            }
        }
    }
    return nullptr;
}

void PhysicsWorld::Insert(Collider& collider) {
    Rigidbody* body = FindBody(collider);
    collider.body_ = body;
    collider.syncedLayer_ = collider.Layer();
    collider.syncedRoot_ = &collider.GetTransform().Root();
    if (body) {
        body->colliders_.push_back(&collider);
    }
    if (body && !collider.isTrigger_) {
        AddToCompound(collider, *body);
    } else {
        AddStandalone(collider);
    }
}

void PhysicsWorld::Extract(Collider& collider) {
    if (collider.inCompound_) {
        Rigidbody& body = *collider.body_;
        for (const auto& part : collider.parts_) {
            body.shape_->removeChildShape(part.shape.get());
        }
        collider.inCompound_ = false;
        UpdateMass(body);
        if (body.InWorld()) {
            WakeAround(*body.body_);
            bullet_->world.updateSingleAabb(body.body_.get());
        }
        body.body_->activate(true);
    } else if (collider.object_ && collider.object_->getBroadphaseHandle()) {
        if (!collider.isTrigger_) {
            WakeAround(*collider.object_);
        }
        bullet_->world.removeCollisionObject(collider.object_.get());
    }
    if (collider.body_) {
        std::erase(collider.body_->colliders_, &collider);
        collider.body_ = nullptr;
    }
    if (collider.awake_) {
        std::erase(awake_, &collider);
        collider.awake_ = false;
    }
}

void PhysicsWorld::AddStandalone(Collider& collider) {
    if (!collider.object_) {
        collider.object_ = std::make_unique<btCollisionObject>();
    }
    btCollisionObject& object = *collider.object_;
    object.setCollisionShape(collider.parts_.size() == 1 ? collider.parts_[0].shape.get()
                                                         : collider.ownCompound_.get());
    object.setUserPointer(&collider);
    object.setUserIndex(kColliderObject);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (collider.isTrigger_) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    object.setCollisionFlags(flags);
    const Transform& transform = collider.GetTransform();
    collider.syncedPosition_ = transform.Position();
    collider.syncedRotation_ = transform.Rotation();
    const glm::vec3 offset = collider.parts_.size() == 1 ? collider.parts_[0].offset : glm::vec3(0.f);
    object.setWorldTransform(
        ToBt(collider.syncedPosition_ + collider.syncedRotation_ * offset, collider.syncedRotation_));
    const int layer = collider.syncedLayer_;
    bullet_->world.addCollisionObject(&object, FilterGroup(layer), MaskFor(layer));
    if (!collider.isTrigger_) {
        WakeAround(object);
    }
    Wake(collider);
}

void PhysicsWorld::AddToCompound(Collider& collider, Rigidbody& body) {
    glm::vec3 offset;
    glm::quat rotation;
    RelativePose(body, collider, offset, rotation);
    collider.bodyOffset_ = offset;
    collider.bodyRotation_ = rotation;
    for (const auto& part : collider.parts_) {
        body.shape_->addChildShape(ToBt(offset + rotation * part.offset, rotation), part.shape.get());
    }
    collider.inCompound_ = true;
    UpdateMass(body);
    if (body.InWorld()) {
        bullet_->world.updateSingleAabb(body.body_.get());
    }
    body.body_->activate(true);
}

// --- bodies ---

void PhysicsWorld::UpdateMass(Rigidbody& body) {
    btRigidBody& rigid = *body.body_;
    btVector3 inertia(0.f, 0.f, 0.f);
    if (body.kinematic_) {
        rigid.setMassProps(0.f, inertia);
    } else {
        if (body.shape_->getNumChildShapes() > 0) {
            body.shape_->calculateLocalInertia(body.mass_, inertia);
        }
        rigid.setMassProps(body.mass_, inertia);
    }
    rigid.updateInertiaTensor();
}

void PhysicsWorld::ApplyBodyMode(Rigidbody& body) {
    btRigidBody& rigid = *body.body_;
    int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (body.kinematic_) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    rigid.setCollisionFlags(flags);
    UpdateMass(body);
    if (body.kinematic_) {
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else if (rigid.getActivationState() == DISABLE_DEACTIVATION) {
        rigid.forceActivationState(ACTIVE_TAG);
    }
    const bool falls = body.useGravity_ && !body.kinematic_;
    rigid.setFlags(falls ? rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                         : rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    rigid.setGravity(falls ? ToBt(gravity_) : btVector3(0.f, 0.f, 0.f));
}

void PhysicsWorld::InsertBodyObject(Rigidbody& body) {
    btRigidBody& rigid = *body.body_;
    rigid.setUserPointer(&body);
    rigid.setUserIndex(kBodyObject);
    const Transform& transform = body.GetTransform();
    body.syncedPosition_ = transform.Position();
    body.syncedRotation_ = transform.Rotation();
    const btTransform pose = ToBt(body.syncedPosition_, body.syncedRotation_);
    rigid.setWorldTransform(pose);
    rigid.setInterpolationWorldTransform(pose);
    ApplyBodyMode(body);
    body.syncedLayer_ = body.GetGameObject().Layer();
    const int layer = body.syncedLayer_;
    bullet_->world.addRigidBody(&rigid, FilterGroup(layer), MaskFor(layer));
    rigid.activate(true);
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    body.world_ = this;
    body.registryIndex_ = bodies_.size();
    bodies_.push_back(&body);
    InsertBodyObject(body);
    // Colliders below that were static (or part of an outer body) now belong to this one.
    for (Collider* collider : body.GetGameObject().GetComponentsInChildren<Collider>()) {
        if (collider->world_ == this && collider->body_ != &body && FindBody(*collider) == &body) {
            Extract(*collider);
            Insert(*collider);
        }
    }
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    WakeAround(*body.body_);
    bullet_->world.removeRigidBody(body.body_.get());
    Rigidbody* last = bodies_.back();
    bodies_[body.registryIndex_] = last;
    last->registryIndex_ = body.registryIndex_;
    bodies_.pop_back();
    body.world_ = nullptr;
    // Its colliders fall back to an outer body, or become static.
    const std::vector<Collider*> attached = body.colliders_;
    for (Collider* collider : attached) {
        Extract(*collider);
        Insert(*collider);
    }
}

void PhysicsWorld::RefreshBodyMode(Rigidbody& body) {
    btRigidBody& rigid = *body.body_;
    // Bullet sorts bodies into static and moving lists when they are added.
    bullet_->world.removeRigidBody(&rigid);
    rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
    ApplyBodyMode(body);
    const int layer = body.syncedLayer_;
    bullet_->world.addRigidBody(&rigid, FilterGroup(layer), MaskFor(layer));
    rigid.activate(true);
    bullet_->world.updateSingleAabb(&rigid);
}

// --- character motors ---

void PhysicsWorld::AddMotor(KinematicCharacterMotor& motor) {
    motor.world_ = this;
    motors_.push_back(&motor);
}

void PhysicsWorld::RemoveMotor(KinematicCharacterMotor& motor) {
    motor.world_ = nullptr;
    const auto it = std::find(motors_.begin(), motors_.end(), &motor);
    if (it == motors_.end()) {
        return;
    }
    if (movingCharacters_) {
        *it = nullptr;  // the loop in MoveCharacters compacts the list
    } else {
        motors_.erase(it);
    }
}

void PhysicsWorld::MoveCharacters(float deltaSeconds) {
    if (motors_.empty()) {
        return;
    }
    movingCharacters_ = true;
    // Motors enabled by controller code during this pass wait for the next step.
    const std::size_t count = motors_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (KinematicCharacterMotor* motor = motors_[i]) {
            motor->Simulate(deltaSeconds);
            if (motors_[i] == motor) {
                SyncMotor(*motor);
            }
        }
    }
    movingCharacters_ = false;
    std::erase(motors_, nullptr);
}

void PhysicsWorld::SyncMotor(KinematicCharacterMotor& motor) {
    Collider* capsule = motor.Capsule();
    if (!capsule || capsule->world_ != this) {
        return;
    }
    if (Rigidbody* body = capsule->body_) {
        SyncBody(*body);
        if (motor.teleported_) {
            // No velocity out of a teleport: it would fling whatever stands at the destination.
            body->body_->setInterpolationWorldTransform(body->body_->getWorldTransform());
        }
    } else {
        SyncCollider(*capsule);
    }
    motor.teleported_ = false;
}

}  // namespace engine
