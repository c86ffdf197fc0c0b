#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/core/CurrentInstance.h"
#include "engine/physics/BulletUtil.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using bullet::ToBt;
using bullet::ToGlm;

namespace {

constexpr float kMinimumMass = 1e-4f;

// Bullet damps by (1 - d)^dt; our drag is a rate, e^(-drag * dt).
float DampingOf(float drag) {
    return 1.f - std::exp(-std::max(drag, 0.f));
}

}  // namespace

Rigidbody::Rigidbody() : shape_(std::make_unique<btCompoundShape>()) {
    btVector3 inertia(0.f, 0.f, 0.f);
    btRigidBody::btRigidBodyConstructionInfo info(mass_, nullptr, shape_.get(), inertia);
    body_ = std::make_unique<btRigidBody>(info);
    body_->setDamping(DampingOf(drag_), DampingOf(angularDrag_));
}

Rigidbody::~Rigidbody() {
    // Only reached registered when destroyed without the disable step.
    if (world_) {
        world_->RemoveBody(*this);
    }
}

void Rigidbody::OnEnable() {
    CurrentInstance<PhysicsWorld>::Get().AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (world_) {
        world_->RemoveBody(*this);
    }
}

void Rigidbody::SetMass(float mass) {
    mass_ = std::max(mass, kMinimumMass);
    if (world_ && !kinematic_) {
        world_->UpdateMass(*this);
        body_->activate(true);
    }
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    if (kinematic == kinematic_) {
        return;
    }
    kinematic_ = kinematic;
    if (!kinematic) {
        body_->setLinearVelocity(btVector3(0.f, 0.f, 0.f));
        body_->setAngularVelocity(btVector3(0.f, 0.f, 0.f));
    }
    if (world_) {
        world_->RefreshBodyMode(*this);
    }
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (useGravity == useGravity_) {
        return;
    }
    useGravity_ = useGravity;
    if (world_) {
        world_->ApplyBodyMode(*this);
        body_->activate(true);
    }
}

void Rigidbody::SetDrag(float drag) {
    drag_ = std::max(drag, 0.f);
    body_->setDamping(DampingOf(drag_), DampingOf(angularDrag_));
}

void Rigidbody::SetAngularDrag(float drag) {
    angularDrag_ = std::max(drag, 0.f);
    body_->setDamping(DampingOf(drag_), DampingOf(angularDrag_));
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    auto free = [&](RigidbodyConstraints flag) { return HasConstraint(constraints, flag) ? 0.f : 1.f; };
    body_->setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX),
                                     free(RigidbodyConstraints::FreezePositionY),
                                     free(RigidbodyConstraints::FreezePositionZ)));
    body_->setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX),
                                      free(RigidbodyConstraints::FreezeRotationY),
                                      free(RigidbodyConstraints::FreezeRotationZ)));
}

glm::vec3 Rigidbody::Velocity() const {
    return ToGlm(body_->getLinearVelocity());
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    body_->setLinearVelocity(ToBt(velocity));
    if (glm::length(velocity) > 0.f) {
        body_->activate(true);
    }
}

glm::vec3 Rigidbody::AngularVelocity() const {
    return ToGlm(body_->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const glm::vec3& velocity) {
    body_->setAngularVelocity(ToBt(velocity));
    if (glm::length(velocity) > 0.f) {
        body_->activate(true);
    }
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (!world_ || kinematic_) {
        return;
    }
    const btVector3 value = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            body_->applyCentralForce(value);
            break;
        case ForceMode::Acceleration:
            body_->applyCentralForce(value * mass_);
            break;
        case ForceMode::Impulse:
            body_->applyCentralImpulse(value);
            break;
        case ForceMode::VelocityChange:
            body_->setLinearVelocity(body_->getLinearVelocity() + value * body_->getLinearFactor());
            break;
    }
    body_->activate(true);
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (!world_ || kinematic_) {
        return;
    }
    const btVector3 value = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            body_->applyTorque(value);
            break;
        case ForceMode::Acceleration:
            // Torque that gives this angular acceleration: I * alpha, in world axes.
            body_->applyTorque(body_->getInvInertiaTensorWorld().inverse() * value);
            break;
        case ForceMode::Impulse:
            body_->applyTorqueImpulse(value);
            break;
        case ForceMode::VelocityChange:
            body_->setAngularVelocity(body_->getAngularVelocity() + value * body_->getAngularFactor());
            break;
    }
    body_->activate(true);
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    movePosition_ = position;
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
    moveRotation_ = glm::normalize(rotation);
}

glm::vec3 Rigidbody::Position() const {
    return ToGlm(body_->getWorldTransform().getOrigin());
}

glm::quat Rigidbody::Rotation() const {
    return ToGlm(body_->getWorldTransform().getRotation());
}

void Rigidbody::Sleep() {
    if (kinematic_) {
        return;
    }
    body_->setLinearVelocity(btVector3(0.f, 0.f, 0.f));
    body_->setAngularVelocity(btVector3(0.f, 0.f, 0.f));
    body_->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (!kinematic_) {
        body_->activate(true);
    }
}

bool Rigidbody::IsSleeping() const {
    return !kinematic_ && !body_->isActive();
}

}  // namespace engine
