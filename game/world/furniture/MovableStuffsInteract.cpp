/*
 * Runs one furniture move at a time: Interact stores the object and its starting pose, then Follow
 * sets its position once a frame from the camera's aim until the move ends. Place ends the move
 * where the object stands, and Cancel first tweens it back to the stored pose and then goes
 * through Place as well. The flags isInteracting and returning decide between them whether the
 * loop lives and whether it may touch the object. Turning runs as a separate tween on the
 * rotation, which the loop never writes.
 */
#include "game/world/furniture/MovableStuffsInteract.h"

#include <algorithm>
#include <cmath>

#include "engine/async/NextFrame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/Physics.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/world/interact/IInteractable.h"
#include "game/world/interact/InteractiveInputResolver.h"
#include "game/world/player/GameCamera.h"

namespace {

constexpr glm::vec3 kUp{0.f, 1.f, 0.f};
constexpr glm::vec3 kDown{0.f, -1.f, 0.f};
constexpr float kMinAngle = 20.f;
constexpr float kMaxAngle = 60.f;
constexpr float kGroundRayHeight = 2.f;
constexpr float kGroundRayLength = 5.f;

// To the closest whole number, an exact half to the even one.
float RoundHalfEven(float value) {
    // Floor goes down for negative values too, so rest lies from 0 up to 1: -1.5 gives below -2
    // and rest 0.5.
    const float below = std::floor(value);
    const float rest = value - below;
    if (rest > 0.5f) {
        return below + 1.f;
    }
    if (rest < 0.5f) {
        return below;
    }
    // An exact half: 2.5 has the even 2 below it and stays there, while 3.5 has the odd 3 below it
    // and goes up to 4.
    return std::fmod(below, 2.f) == 0.f ? below : below + 1.f;
}

// Rounds the distance from the offset to whole grid units. With 2 cells of 0.5 the offset is 0.5,
// so 1.3 lies 1.6 units past it, rounds to 2 units and becomes 1.5. The gridUnit must not be zero.
float SnapAxis(float value, float cells, float gridUnit) {
    const float offset = std::floor(cells * 0.5f) * gridUnit;
    return offset + RoundHalfEven((value - offset) / gridUnit) * gridUnit;
}

}  // namespace

void MovableStuffsInteract::SetModel(IMovableObject* value) {
    // The cast finds the engine object behind the interface, which the Ref takes beside the
    // interface pointer. A null value casts to null, so clearing the model goes the same way.
    model = engine::Ref<IMovableObject>::Of(dynamic_cast<engine::Object*>(value), value);
}

engine::Transform* MovableStuffsInteract::ModelTransform() const {
    auto* component = dynamic_cast<engine::Component*>(model.Get());
    return component ? &component->GetTransform() : nullptr;
}

void MovableStuffsInteract::Start() {
    if (GameCamera* gameCamera = GameCamera::Instance()) {
        mainCamera = gameCamera->Cam();
    }
}

void MovableStuffsInteract::Interact(IInteractable& interactable) {
    auto* movable = dynamic_cast<IMovableObject*>(&interactable);
    if (!movable) {
        engine::Log::Error("MovableStuffsInteract: the object cannot be moved");
        return;
    }
    SetModel(movable);
    // The model must also be an engine::Component, because ModelTransform gives nullptr for
    // anything else.
    const engine::Transform& transform = *ModelTransform();
    // Read before the loop moves the object, since Cancel sends it back to exactly this pose.
    originalPosition = transform.Position();
    originalRotation = transform.Rotation();
    // A flag left over from an earlier return would keep the new loop from moving the object.
    returning = false;
    Follow().Forget();
}

engine::Task<void> MovableStuffsInteract::Follow() {
    const engine::Ref<MovableStuffsInteract> self(this);
    const engine::CancellationToken token = GetDestroyCancellationToken();
    // A later Interact raises moveNumber, so an older loop that wakes up finds a different number
    // and ends. It leaves isInteracting alone then, because the flag belongs to the newer move.
    const int move = ++moveNumber;
    isInteracting = true;
    // The Ref is tested first: the component may be destroyed while the loop waits for a frame,
    // and its members must not be read after that.
    while (self && isInteracting && moveNumber == move) {
        engine::Transform* transform = ModelTransform();
        if (!transform) {
            isInteracting = false;
            break;
        }
        // Start finds no camera if GameCamera did not exist yet, so the lookup is repeated each
        // frame; until it succeeds the object stays where it is.
        if (!mainCamera) {
            Start();
        }
        if (!returning && mainCamera) {
            const engine::Transform& camera = mainCamera->GetTransform();
            transform->SetPosition(
                SnapPosition(AimPoint(camera.Position(), camera.Forward()), model->Size(), kGridUnit));
        }
        co_await engine::NextFrame(token);
    }
}

glm::vec3 MovableStuffsInteract::AimPoint(const glm::vec3& position, const glm::vec3& forward) const {
    // Used when forward has no length and so gives no angle.
    float angle = kMinAngle;
    if (glm::length(forward) > 1e-6f) {
        // Rounding can push the dot product slightly past 1, where acos would give NaN.
        const float cosine = std::clamp(glm::dot(glm::normalize(forward), kDown), -1.f, 1.f);
        angle = glm::degrees(std::acos(cosine));
    }
    // The angle is measured from straight down, so a level look of 90 degrees counts as 60. With
    // playerHeight 3 the reach runs from about 1.09 at 20 degrees to about 5.20 at 60.
    angle = std::clamp(angle, kMinAngle, kMaxAngle);
    float reach = std::tan(glm::radians(angle)) * playerHeight;
    const glm::vec3 flat(forward.x, 0.f, forward.z);
    // Looking straight down leaves no horizontal direction to cast a ray along.
    if (glm::length(flat) > 1e-6f) {
        if (const auto wall = engine::Physics::Raycast(position, flat, reach, ObstacleLayer,
                                                       engine::QueryTriggerInteraction::Ignore)) {
            reach = wall->distance;
        }
    }
    glm::vec3 target(position.x + forward.x * reach, 0.f, position.z + forward.z * reach);
    // The ray starts at height 2 and ends at -3; if it meets no ground in that span, the target
    // keeps height 0.
    if (const auto ground =
            engine::Physics::Raycast({target.x, kGroundRayHeight, target.z}, kDown, kGroundRayLength,
                                     GroundLayer, engine::QueryTriggerInteraction::Ignore)) {
        target.y = ground->point.y;
    }
    return target;
}

glm::vec3 MovableStuffsInteract::SnapPosition(const glm::vec3& point, const glm::vec2& size, float gridUnit) {
    return {SnapAxis(point.x, size.x, gridUnit), point.y, SnapAxis(point.z, size.y, gridUnit)};
}

void MovableStuffsInteract::RotateLeft() {
    Turn(-90.f);
}

void MovableStuffsInteract::RotateRight() {
    Turn(90.f);
}

void MovableStuffsInteract::Turn(float degrees) {
    engine::Transform* transform = ModelTransform();
    if (!canRotate || !transform) {
        return;
    }
    // Closed until the tween's OnKill opens it again, so a second request during a turn is dropped
    // and cannot start from a half-turned pose.
    canRotate = false;
    // Always the whole quarter about the vertical, in the asked direction, whatever the angles read.
    const glm::quat start = transform->Rotation();
    const engine::Ref<MovableStuffsInteract> self(this);
    // Each step sets the whole rotation from the starting one, so no error adds up over the
    // frames. The angle multiplies from the left, which turns the object about the world's
    // vertical even if it is tilted. The transform is the tween's target, so Cancel can complete
    // the turn through it.
    engine::Engine::Current()
        .Tweens()
        .Virtual(0.f, degrees, kTurnSeconds,
                 [transform, start](float angle) {
                     transform->SetRotation(engine::math::AngleAxis(angle, kUp) * start);
                 })
        .SetEase(engine::Ease::InOutQuad)
        .SetTarget(transform)
        .OnKill([self] {
            if (self) {
                self->canRotate = true;
            }
        });
}

void MovableStuffsInteract::Place() {
    IMovableObject* moved = model.Get();
    if (!moved || !isInteracting || !moved->CanPlace()) {
        return;
    }
    // Cleared before OnPlace and the release, so code they call already sees the move as over. A
    // refused placement returned above and leaves the move running.
    isInteracting = false;
    returning = false;
    moved->OnPlace();
    if (Resolver) {
        Resolver->Release();
    }
}

void MovableStuffsInteract::Cancel() {
    engine::Transform* transform = ModelTransform();
    if (!transform || !isInteracting || returning) {
        return;
    }
    engine::TweenManager& tweens = engine::Engine::Current().Tweens();
    // A turn still running would go on writing the rotation that the return tween drives as well.
    tweens.Complete(transform);
    // The loop leaves the object alone while it goes back; a refused put-down there resumes it.
    returning = true;
    const engine::Ref<MovableStuffsInteract> self(this);
    tweens.Rotate(*transform, originalRotation, kReturnSeconds);
    tweens.Move(*transform, originalPosition, kReturnSeconds).OnComplete([self] {
        if (!self) {
            return;
        }
        // Place is virtual, so a derived class's own way of putting down also runs at the end of a
        // return.
        self->Place();
        self->returning = false;
    });
}

// The loop notices the cleared flag when it next wakes. Neither OnPlace nor the resolver's Release
// is called here, so both stay with the caller.
void MovableStuffsInteract::StopFollowing() {
    isInteracting = false;
    returning = false;
}
