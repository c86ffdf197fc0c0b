#include "engine/physics/KinematicCharacterMotor.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/CurrentInstance.h"
#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

// Sweeps start this far behind the capsule, so that a surface it already touches is met on the
// way in, with a clean normal, rather than at the very start.
constexpr float kSweepBackstep = 2.f * KinematicCharacterMotor::kCollisionOffset;
// Ground this close below counts as touched even when the character does not snap to it.
constexpr float kGroundContactDistance = 2.f * KinematicCharacterMotor::kCollisionOffset;
constexpr float kMinMove = 1e-5f;
constexpr float kPlaneTolerance = 1e-5f;
constexpr int kOverlapPasses = 3;

using Planes = std::array<glm::vec3, KinematicCharacterMotor::kMaxMoveIterations>;

// After `v` was projected on the newest plane: if that sends it into an earlier one, it may
// only run along their crease, and not at all when a third plane blocks that too.
glm::vec3 KeepOutOfPlanes(glm::vec3 v, const Planes& planes, int count) {
    const glm::vec3& newest = planes[static_cast<std::size_t>(count - 1)];
    for (int j = 0; j + 1 < count; ++j) {
        const glm::vec3& earlier = planes[static_cast<std::size_t>(j)];
        if (glm::dot(v, earlier) >= -kPlaneTolerance) {
            continue;
        }
        const glm::vec3 crease = math::Normalize(glm::cross(earlier, newest));
        if (crease == glm::vec3(0.f)) {
            continue;  // the same plane again
        }
        v = crease * glm::dot(v, crease);
        for (int k = 0; k < count; ++k) {
            if (glm::dot(v, planes[static_cast<std::size_t>(k)]) < -kPlaneTolerance) {
                return glm::vec3(0.f);
            }
        }
        return v;
    }
    return v;
}

}  // namespace

KinematicCharacterMotor::KinematicCharacterMotor()
    : validCollider_([this](Collider& collider) {
          ICharacterController* controller = controller_.Get();
          return !controller || controller->IsColliderValidForCollisions(collider);
      }) {}

KinematicCharacterMotor::~KinematicCharacterMotor() {
    if (world_) {
        world_->RemoveMotor(*this);
    }
}

void KinematicCharacterMotor::Awake() {
    GameObject& object = GetGameObject();
    Rigidbody* body = object.GetComponent<Rigidbody>();
    if (!body) {
        body = object.AddComponent<Rigidbody>();
    }
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
    CapsuleCollider* capsule = object.GetComponent<CapsuleCollider>();
    if (capsule) {
        // A capsule set up beforehand gives the dimensions.
        radius_ = capsule->Radius();
        height_ = capsule->Height();
        center_ = capsule->Center();
    } else {
        capsule = object.AddComponent<CapsuleCollider>();
    }
    capsule_ = capsule;
    ApplyCapsule();
    position_ = GetTransform().Position();
    rotation_ = GetTransform().Rotation();
}

void KinematicCharacterMotor::OnEnable() {
    position_ = GetTransform().Position();
    rotation_ = GetTransform().Rotation();
    teleported_ = true;
    CurrentInstance<PhysicsWorld>::Get().AddMotor(*this);
}

void KinematicCharacterMotor::OnDisable() {
    if (world_) {
        world_->RemoveMotor(*this);
    }
}

void KinematicCharacterMotor::SetCapsuleDimensions(float radius, float height, const glm::vec3& center) {
    radius_ = std::max(std::abs(radius), 0.001f);
    height_ = std::abs(height);
    center_ = center;
    ApplyCapsule();
}

void KinematicCharacterMotor::ApplyCapsule() {
    if (CapsuleCollider* capsule = capsule_.Get()) {
        capsule->SetDirection(1);
        capsule->SetRadius(radius_);
        capsule->SetHeight(height_);
        capsule->SetCenter(center_);
    }
}

void KinematicCharacterMotor::SetMaxStableSlopeAngle(float degrees) {
    maxStableSlopeAngle_ = std::clamp(degrees, 0.f, 90.f);
    cosMaxStableSlope_ = std::cos(glm::radians(maxStableSlopeAngle_));
}

void KinematicCharacterMotor::SetMaxStepHeight(float height) {
    maxStepHeight_ = std::max(height, 0.f);
}

void KinematicCharacterMotor::ForceUnground(float time) {
    mustUngroundNow_ = true;
    mustUngroundTime_ = std::max(time, 0.f);
}

void KinematicCharacterMotor::SetPosition(const glm::vec3& position) {
    position_ = position;
    GetTransform().SetPosition(position);
    teleported_ = true;
}

void KinematicCharacterMotor::SetRotation(const glm::quat& rotation) {
    rotation_ = glm::normalize(rotation);
    GetTransform().SetRotation(rotation_);
}

void KinematicCharacterMotor::SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation) {
    position_ = position;
    rotation_ = glm::normalize(rotation);
    GetTransform().SetPositionAndRotation(position_, rotation_);
    teleported_ = true;
}

glm::vec3 KinematicCharacterMotor::GetDirectionTangentToSurface(const glm::vec3& direction,
                                                                const glm::vec3& surfaceNormal) const {
    const glm::vec3 right = glm::cross(direction, CharacterUp());
    return math::Normalize(glm::cross(surfaceNormal, right));
}

bool KinematicCharacterMotor::IsStableOnNormal(const glm::vec3& normal) const {
    return glm::dot(math::Normalize(normal), CharacterUp()) >= cosMaxStableSlope_ - 1e-5f;
}

std::uint32_t KinematicCharacterMotor::CollisionMask() const {
    return world_ ? world_->LayerCollisionMask(GetGameObject().Layer()) : 0u;
}

// --- the step ---

void KinematicCharacterMotor::Simulate(float deltaSeconds) {
    ICharacterController* controller = controller_.Get();
    if (!controller || !capsule_) {
        return;
    }
    Transform& transform = GetTransform();
    position_ = transform.Position();
    rotation_ = transform.Rotation();

    glm::quat rotation = rotation_;
    controller->UpdateRotation(rotation, deltaSeconds);
    if (glm::dot(rotation, rotation) > 1e-12f) {
        rotation_ = glm::normalize(rotation);
    }
    glm::vec3 velocity = baseVelocity_;
    controller->UpdateVelocity(velocity, deltaSeconds);
    baseVelocity_ = velocity;
    controller->BeforeCharacterUpdate(deltaSeconds);

    lastGrounding_ = grounding_;
    const bool mustUnground = MustUnground();
    groundedForMove_ = lastGrounding_.IsStableOnGround && !mustUnground;
    ResolveOverlaps(*controller);
    Move(*controller, deltaSeconds);
    CharacterGroundingReport grounding;
    grounding.GroundNormal = CharacterUp();
    grounding_ = grounding;
    if (!mustUnground) {
        ProbeGround(*controller);
    }
    mustUngroundNow_ = false;
    mustUngroundTime_ = std::max(mustUngroundTime_ - deltaSeconds, 0.f);
    controller->PostGroundingUpdate(deltaSeconds);

    transform.SetPositionAndRotation(position_, rotation_);
    controller->AfterCharacterUpdate(deltaSeconds);
}

std::optional<RaycastHit> KinematicCharacterMotor::Sweep(const glm::vec3& from, const glm::vec3& direction,
                                                         float distance) {
    if (!world_ || !(distance > 0.f)) {
        return std::nullopt;
    }
    const glm::vec3 start = from - direction * kSweepBackstep;
    auto hit = world_->Queries().CapsuleSweep(start + rotation_ * center_, rotation_, radius_, height_,
                                              direction, distance + kSweepBackstep, CollisionMask(),
                                              capsule_.Get(), &validCollider_);
    if (hit) {
        hit->distance = std::max(hit->distance - kSweepBackstep, 0.f);
        if (glm::dot(hit->normal, hit->normal) < 0.5f) {
            hit->normal = -direction;  // a degenerate contact: treat it as head-on
        }
    }
    return hit;
}

void KinematicCharacterMotor::ResolveOverlaps(ICharacterController& controller) {
    overlapped_.clear();
    for (int pass = 0; pass < kOverlapPasses && world_; ++pass) {
        world_->Queries().CapsulePenetrations(position_ + rotation_ * center_, rotation_, radius_, height_,
                                              CollisionMask(), capsule_.Get(), &validCollider_,
                                              penetrations_);
        if (penetrations_.empty()) {
            return;
        }
        for (const PhysicsQueries::Penetration& penetration : penetrations_) {
            position_ += penetration.normal * (penetration.depth + kCollisionOffset);
        }
        for (const PhysicsQueries::Penetration& penetration : penetrations_) {
            if (std::find(overlapped_.begin(), overlapped_.end(), penetration.collider) ==
                overlapped_.end()) {
                overlapped_.push_back(penetration.collider);
                controller.OnDiscreteCollisionDetected(*penetration.collider);
            }
        }
    }
}

void KinematicCharacterMotor::Move(ICharacterController& controller, float deltaSeconds) {
    const glm::vec3 up = CharacterUp();
    glm::vec3 velocity = baseVelocity_;
    glm::vec3 remaining = velocity * deltaSeconds;
    Planes planes{};
    int planeCount = 0;
    for (int iteration = 0; iteration < kMaxMoveIterations; ++iteration) {
        const float length = glm::length(remaining);
        if (length < kMinMove) {
            break;
        }
        const glm::vec3 direction = remaining / length;
        const std::optional<RaycastHit> hit = Sweep(position_, direction, length + kCollisionOffset);
        if (!hit) {
            position_ += remaining;
            break;
        }
        // Up to the hit, then back off to keep the collision offset from the surface.
        const glm::vec3 normal = hit->normal;
        const float travel = std::min(hit->distance, length);
        const float gap = (hit->distance - travel) * std::abs(glm::dot(direction, normal));
        position_ += direction * travel + normal * std::max(kCollisionOffset - gap, 0.f);
        const float left = length - travel;
        remaining = direction * left;

        HitStabilityReport report;
        report.IsStable = IsStableOnNormal(normal);
        glm::vec3 stepLanding(0.f);
        const bool stepFound = groundedForMove_ && !report.IsStable && maxStepHeight_ > 0.f &&
                               FindStep(position_, direction, left, stepLanding);
        report.ValidStepDetected = stepFound;
        const Ref<Collider> hitCollider(hit->collider);
        controller.ProcessHitStabilityReport(*hit->collider, normal, hit->point, position_, rotation_,
                                             report);
        if (Collider* collider = hitCollider.Get()) {
            controller.OnMovementHit(*collider, normal, hit->point, report);
        }
        if (!world_) {
            return;  // disabled from the controller
        }

        if (stepFound && report.ValidStepDetected) {
            // The step takes the rest of this move; the velocity carries on unchanged.
            position_ = stepLanding;
            remaining = glm::vec3(0.f);
            continue;
        }
        glm::vec3 obstruction = normal;
        if (report.IsStable && !MustUnground()) {
            if (groundedForMove_) {
                // Along the new ground at the same speed.
                velocity = GetDirectionTangentToSurface(velocity, normal) * glm::length(velocity);
                remaining = GetDirectionTangentToSurface(remaining, normal) * left;
            } else {
                // Landing: the part into the ground is lost.
                velocity = math::ProjectOnPlane(velocity, normal);
                remaining = math::ProjectOnPlane(remaining, normal);
            }
            groundedForMove_ = true;
        } else {
            if (groundedForMove_) {
                // Standing on the ground, a wall or steep slope is met level: no climbing it.
                const glm::vec3 level = math::Normalize(math::ProjectOnPlane(normal, up));
                if (level != glm::vec3(0.f)) {
                    obstruction = level;
                }
            }
            velocity = math::ProjectOnPlane(velocity, obstruction);
            remaining = math::ProjectOnPlane(remaining, obstruction);
        }
        planes[static_cast<std::size_t>(planeCount++)] = obstruction;
        velocity = KeepOutOfPlanes(velocity, planes, planeCount);
        remaining = KeepOutOfPlanes(remaining, planes, planeCount);
    }
    baseVelocity_ = velocity;
}

bool KinematicCharacterMotor::FindStep(const glm::vec3& from, const glm::vec3& direction, float distance,
                                       glm::vec3& landing) {
    const glm::vec3 up = CharacterUp();
    const glm::vec3 level = math::ProjectOnPlane(direction, up);
    const float levelLength = glm::length(level);
    if (levelLength < kMinMove) {
        return false;
    }
    const glm::vec3 forward = level / levelLength;
    // Far enough over the edge for the capsule's round bottom to rest on it stably.
    const float sinMaxSlope = std::sqrt(std::max(1.f - cosMaxStableSlope_ * cosMaxStableSlope_, 0.f));
    const float minForward = radius_ * (1.f - sinMaxSlope) + 2.f * kCollisionOffset;
    const float forwardDistance = std::max(distance * levelLength, minForward);

    const std::optional<RaycastHit> above = Sweep(from, up, maxStepHeight_ + kCollisionOffset);
    const float rise = above ? std::max(above->distance - kCollisionOffset, 0.f) : maxStepHeight_;
    if (rise <= kCollisionOffset) {
        return false;
    }
    const glm::vec3 raised = from + up * rise;
    const std::optional<RaycastHit> ahead = Sweep(raised, forward, forwardDistance + kCollisionOffset);
    const float advance = ahead ? std::max(ahead->distance - kCollisionOffset, 0.f) : forwardDistance;
    if (advance <= kCollisionOffset) {
        return false;  // blocked up there too: a wall, not a step
    }
    const glm::vec3 over = raised + forward * advance;
    const std::optional<RaycastHit> below = Sweep(over, -up, rise + kCollisionOffset);
    if (!below || rise - below->distance <= kCollisionOffset || !IsStableOnNormal(below->normal)) {
        return false;
    }
    landing = over - up * (below->distance - kCollisionOffset);
    return true;
}

void KinematicCharacterMotor::ProbeGround(ICharacterController& controller) {
    const glm::vec3 up = CharacterUp();
    // Standing on stable ground, follow it down small steps and slopes; otherwise only notice
    // ground already touched.
    const float reach = groundedForMove_ ? std::max({radius_, maxStepHeight_, kGroundContactDistance})
                                         : kGroundContactDistance;
    const std::optional<RaycastHit> hit = Sweep(position_, -up, reach);
    if (!hit) {
        return;
    }
    const bool touching = hit->distance <= kGroundContactDistance;
    HitStabilityReport report;
    report.IsStable = IsStableOnNormal(hit->normal);
    if (!report.IsStable && !touching) {
        return;
    }
    const Ref<Collider> ground(hit->collider);
    controller.ProcessHitStabilityReport(*hit->collider, hit->normal, hit->point, position_, rotation_,
                                         report);
    if (!report.IsStable && !touching) {
        return;
    }
    if (report.IsStable) {
        position_ -= up * (hit->distance - kCollisionOffset);
    }
    grounding_.FoundAnyGround = true;
    grounding_.IsStableOnGround = report.IsStable;
    grounding_.GroundNormal = hit->normal;
    grounding_.GroundPoint = hit->point;
    grounding_.GroundCollider = ground;
    if (Collider* collider = ground.Get()) {
        controller.OnGroundHit(*collider, hit->normal, hit->point, report);
    }
}

}  // namespace engine
