/*
 * Moves the player's camera around a followed eye point, by input or by tween. UpdateWithInput
 * keeps a yaw direction and a pitch angle, eases rotation, position and distance towards their
 * targets, and draws the camera in when something stands behind the eye point. The turning
 * sequences and the fixed cameras raise fixedCam, which halts that update. A sequence's last
 * callback rewrites the yaw, pitch and follow position from the final pose before lowering the
 * flag, so input carries on from there. A follow target must be set first, as the input update
 * does nothing without one.
 */
#include "game/world/player/CustomCharacterCamera.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/MathUtil.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/data/SaveDataService.h"
#include "game/framework/services/Service.h"
#include "game/world/player/MainPlayer.h"

namespace {

namespace m = engine::math;

// The share of the remaining way to cover in this step, independent of the frame rate. Sharpness
// 10 over 0.1 seconds gives about 0.63; two steps of 0.05 give 0.39 each, which leaves the same
// 0.37 of the way.
float Smoothing(float sharpness, float deltaTime) {
    return m::Clamp01(1.f - std::exp(-sharpness * deltaTime));
}

// A direction parallel to up has no planar part, and normalising it would divide by almost zero,
// so the result is the zero vector.
glm::vec3 Flatten(const glm::vec3& direction, const glm::vec3& up) {
    const glm::vec3 planar = m::ProjectOnPlane(direction, up);
    return glm::length(planar) > m::kEpsilon ? glm::normalize(planar) : glm::vec3(0.f);
}

}  // namespace

void CustomCharacterCamera::Awake() {
    MonoSingleton::Awake();
    const auto* saves = Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
    if (saves && saves->OtherSettingsData) {
        savedCamSensitivity = saves->OtherSettingsData->GetSensitivity();
    }
    // Both distances start equal, so the camera does not glide in at the beginning.
    TargetDistance = DefaultDistance;
    currentDistance = DefaultDistance;
}

// A null target detaches the camera: yaw and follow position keep their values, and
// UpdateWithInput returns early until a new target comes.
void CustomCharacterCamera::SetFollowTransform(engine::Transform* target) {
    followTransform = target ? engine::Ref<engine::Transform>::Of(&target->GetGameObject(), target)
                             : engine::Ref<engine::Transform>();
    if (target) {
        PlanarDirection = target->Forward();
        currentFollowPosition = target->Position();
    }
}

void CustomCharacterCamera::SetRefMainPlayer(MainPlayer* player) {
    playerRef = player;
}

void CustomCharacterCamera::TeleportCamera() {
    engine::Transform* follow = followTransform.Get();
    if (!follow) {
        return;
    }
    GetTransform().SetPositionAndRotation(follow->Position(), follow->Rotation());
    PlanarDirection = follow->Forward();
    // The follow position jumps as well; otherwise the next FollowStep would glide in from the old
    // place. The pitch target and the distance are kept.
    currentFollowPosition = follow->Position();
}

// Callers check followTransform first, since it is dereferenced here. Each call advances the
// shared position, so one call per frame is expected.
glm::vec3 CustomCharacterCamera::FollowStep(float deltaTime) {
    currentFollowPosition =
        m::Lerp(currentFollowPosition, followTransform->Position(), Smoothing(FollowingSharpness, deltaTime));
    return currentFollowPosition;
}

void CustomCharacterCamera::UpdateWithInput(float deltaTime, float zoomInput,
                                            const glm::vec3& rotationInput) {
    engine::Transform* follow = followTransform.Get();
    if (fixedCam || !follow) {
        return;
    }
    engine::Transform& own = GetTransform();
    const float s = RotationSpeed * savedCamSensitivity;
    const float x = InvertX ? -rotationInput.x : rotationInput.x;
    const float y = InvertY ? -rotationInput.y : rotationInput.y;

    // Yaw about the eye point's up, kept perpendicular to it.
    const glm::vec3 up = follow->Up();
    PlanarDirection = m::AngleAxis(x * s, up) * PlanarDirection;
    // For a unit up this removes the part along up: up (0,1,0) and direction (1,1,0) give (1,0,0).
    // Without it a tilting eye point would leave a vertical part in the yaw.
    PlanarDirection = glm::cross(up, glm::cross(PlanarDirection, up));
    const glm::quat planar = m::LookRotation(PlanarDirection, up);

    // Pitch: dragging up lowers the angle and raises the view.
    targetVerticalAngle = std::clamp(targetVerticalAngle - y * s, MinVerticalAngle, MaxVerticalAngle);
    const glm::quat pitch = m::AngleAxis(targetVerticalAngle, glm::vec3(1.f, 0.f, 0.f));
    const glm::quat rotation =
        m::Slerp(own.Rotation(), planar * pitch, Smoothing(RotationSharpness, deltaTime));

    // Zooming while obstructed starts from the distance on screen. With a target of 6, a shown
    // distance of 2 and a zoom step of 0.5, the new target is 2.5 rather than 6.5, subject to the
    // limits below.
    if (zoomInput != 0.f && distanceIsObstructed) {
        TargetDistance = currentDistance;
    }
    TargetDistance = std::clamp(TargetDistance + zoomInput * DistanceMovementSpeed, MinDistance, MaxDistance);

    const glm::vec3 followPosition = FollowStep(deltaTime);
    const glm::vec3 forward = rotation * glm::vec3(0.f, 0.f, 1.f);

    // The closest obstruction behind the eye point that is not one of the player's own colliders.
    const engine::RaycastHit* closest = nullptr;
    // At distance 0 the camera sits at the eye point, so there is nothing behind it to test and it
    // counts as unobstructed.
    if (TargetDistance > 0.f) {
        const int count = engine::Physics::SphereCastNonAlloc(
            followPosition, ObstructionCheckRadius, -forward, std::span(obstructions), TargetDistance,
            ObstructionLayers, engine::QueryTriggerInteraction::Ignore);
        for (int i = 0; i < count && !closest; ++i) {
            const engine::RaycastHit& hit = obstructions[i];
            const bool ignored = std::any_of(IgnoredColliders.begin(), IgnoredColliders.end(),
                                             [&hit](const auto& own) { return own.Get() == hit.collider; });
            // A hit at distance 0 is passed over, as it would pull the camera right into the eye
            // point.
            if (hit.distance > 0.f && !ignored) {
                closest = &hit;
            }
        }
    }
    distanceIsObstructed = closest != nullptr;
    if (closest) {
        // Only the shown distance shrinks. TargetDistance is kept, so the camera eases back out
        // once the way is clear.
        currentDistance =
            m::Lerp(currentDistance, closest->distance, Smoothing(ObstructionSharpness, deltaTime));
    } else {
        currentDistance =
            m::Lerp(currentDistance, TargetDistance, Smoothing(DistanceMovementSharpness, deltaTime));
    }

    const glm::vec3 right = rotation * glm::vec3(1.f, 0.f, 0.f);
    const glm::vec3 camUp = rotation * glm::vec3(0.f, 1.f, 0.f);
    // Built from the smoothed rotation, not its target, so the eye point keeps its place in the
    // view while the camera is still turning. The framing offsets follow the camera's own axes for
    // the same reason.
    own.SetPositionAndRotation(followPosition - forward * currentDistance + right * FollowPointFraming.x +
                                   camUp * FollowPointFraming.y,
                               rotation);
}

// Clears the player's movement input before the camera freezes. The flag raised here is lowered by
// the sequence's last callback or by OnDisableFixedCam.
void CustomCharacterCamera::BeginTurn() {
    if (MainPlayer* player = playerRef.Get()) {
        player->ResetMovementInput();
    }
    fixedCam = true;
}

engine::Sequence CustomCharacterCamera::RotateToLookAt(const glm::vec3& lookAt, float time) {
    engine::Transform& own = GetTransform();
    const glm::vec3 toTarget = lookAt - own.Position();
    // A point at the camera's own position gives no direction, so the identity rotation stands in.
    // The direction is fixed when this is called, not when the sequence starts to play.
    const glm::quat direction =
        glm::length(toTarget) < m::kEpsilon ? glm::quat(1.f, 0.f, 0.f, 0.f) : m::LookRotation(toTarget);
    engine::TweenManager& tweens = engine::Engine::Current().Tweens();
    // The callbacks run later and may outlive the camera, so they hold a reference they can test
    // instead of a bare this.
    engine::Ref<CustomCharacterCamera> self(this);
    // UpdateWithInput is halted during the turn, so following is done here. The offset already
    // uses the final direction, while the tween turns the rotation gradually.
    engine::Tween turn = tweens.Rotate(own, direction, time).OnUpdate([self, direction] {
        CustomCharacterCamera* camera = self.Get();
        if (!camera || !camera->followTransform) {
            return;
        }
        const glm::vec3 follow = camera->FollowStep(engine::Time::DeltaTime());
        const glm::vec3 forward = direction * glm::vec3(0.f, 0.f, 1.f);
        camera->GetTransform().SetPosition(follow - forward * camera->currentDistance +
                                           direction * glm::vec3(camera->FollowPointFraming.x, 0.f, 0.f) +
                                           direction * glm::vec3(0.f, camera->FollowPointFraming.y, 0.f));
    });
    engine::Sequence sequence = tweens.CreateSequence();
    sequence.AppendCallback([self] {
        if (self) {
            self->BeginTurn();
        }
    });
    sequence.Append(turn);
    sequence.AppendCallback([self, direction] {
        CustomCharacterCamera* camera = self.Get();
        if (!camera) {
            return;
        }
        engine::Transform& transform = camera->GetTransform();
        transform.SetRotation(direction);
        camera->currentFollowPosition = transform.Position();
        const glm::vec3 up =
            camera->followTransform ? camera->followTransform->Up() : glm::vec3(0.f, 1.f, 0.f);
        camera->PlanarDirection = Flatten(direction * glm::vec3(0.f, 0.f, 1.f), up);
        const glm::quat planar = m::LookRotation(camera->PlanarDirection, up);
        // Taking the yaw out of the final rotation leaves the pitch. The next two lines bring it
        // into the signed range the clamp works on: 350 becomes -10, and 20 stays 20.
        float pitch = m::EulerAngles(glm::inverse(planar) * direction).x;
        pitch = std::fmod(pitch + 360.f, 360.f);
        camera->targetVerticalAngle = pitch > 180.f ? pitch - 360.f : pitch;
        camera->fixedCam = false;
    });
    return sequence;
}

engine::Sequence CustomCharacterCamera::LinearRotateToLookAt(const glm::vec3& lookAt, float time) {
    const glm::vec3 position = GetTransform().Position();
    // The height difference is dropped, so the turn ends level: from (0,2,0) towards (3,5,4) the
    // direction is (3,0,4). A point straight above or below keeps the current rotation.
    const glm::vec3 level(lookAt.x - position.x, 0.f, lookAt.z - position.z);
    const glm::quat target =
        glm::length(level) < m::kEpsilon ? GetTransform().Rotation() : m::LookRotation(level);
    return UpdateManualWithTween(target, time);
}

// Only the rotation is tweened; unlike RotateToLookAt, nothing here moves the camera along with
// the eye point during the turn.
engine::Sequence CustomCharacterCamera::UpdateManualWithTween(const glm::quat& targetRotation, float time) {
    engine::TweenManager& tweens = engine::Engine::Current().Tweens();
    engine::Ref<CustomCharacterCamera> self(this);
    engine::Sequence sequence = tweens.CreateSequence();
    sequence.AppendCallback([self] {
        if (self) {
            self->BeginTurn();
        }
    });
    sequence.Append(tweens.Rotate(GetTransform(), targetRotation, time));
    sequence.AppendCallback([self, targetRotation] {
        CustomCharacterCamera* camera = self.Get();
        if (!camera) {
            return;
        }
        engine::Transform& transform = camera->GetTransform();
        transform.SetRotation(targetRotation);
        camera->PlanarDirection = transform.Forward();
        camera->currentFollowPosition = transform.Position();
        // Fits a level target rotation such as LinearRotateToLookAt passes. After a tilted one,
        // the view would ease back to level once input resumes.
        camera->targetVerticalAngle = 0.f;
        camera->fixedCam = false;
    });
    return sequence;
}

void CustomCharacterCamera::OnActiveFixedCam(engine::VirtualCamera& target) {
    CustomCharacterCamera* rig = Instance();
    if (!rig) {
        engine::Log::Warning("CustomCharacterCamera: no player camera to freeze");
        // The requested camera is raised even without a player rig; there is then no state to
        // record.
        target.SetPriority(kRaisedPriority);
        return;
    }
    rig->currentCam = &target;
    rig->fixedCam = true;
    target.SetPriority(kRaisedPriority);
    // When the target is the default camera itself, lowering it would undo the raise just made.
    if (rig->defaultCam && rig->defaultCam.Get() != &target) {
        rig->defaultCam->SetPriority(kLoweredPriority);
    }
}

void CustomCharacterCamera::OnDisableFixedCam() {
    CustomCharacterCamera* rig = Instance();
    if (!rig) {
        return;
    }
    rig->fixedCam = false;
    if (rig->defaultCam) {
        rig->defaultCam->SetPriority(kRaisedPriority);
    }
    // The player's own camera stays uniquely highest: it is never lowered here, even when no other
    // camera was raised.
    if (rig->currentCam && rig->currentCam != rig->defaultCam) {
        rig->currentCam->SetPriority(kLoweredPriority);
    }
    // With both references equal, a second call finds no other camera to lower.
    rig->currentCam = rig->defaultCam;
}
