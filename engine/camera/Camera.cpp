#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/CameraRegistry.h"
#include "engine/core/GameObject.h"

namespace engine {

Camera* Camera::Main() {
    return CameraRegistry::Current().MainCamera();
}

glm::ivec2 Camera::ScreenSize() {
    return CameraRegistry::Current().ScreenSize();
}

void Camera::SetScreenSize(glm::ivec2 size) {
    CameraRegistry::Current().SetScreenSize(size);
}

void Camera::OnEnable() {
    CameraRegistry::Current().Add(*this);
}

void Camera::OnDisable() {
    CameraRegistry::Current().Remove(*this);
}

glm::ivec4 Camera::PixelRect() const {
    const glm::vec2 screen(ScreenSize());
    const glm::vec2 low = glm::clamp(glm::vec2(rect_.x, rect_.y), glm::vec2(0.f), glm::vec2(1.f));
    const glm::vec2 high =
        glm::clamp(glm::vec2(rect_.x + rect_.z, rect_.y + rect_.w), glm::vec2(0.f), glm::vec2(1.f));
    const glm::ivec2 origin(glm::round(low * screen));
    const glm::ivec2 end(glm::round(high * screen));
    return {origin, glm::max(end - origin, glm::ivec2(1))};
}

float Camera::Aspect() const {
    const glm::ivec4 rect = PixelRect();
    return static_cast<float>(rect.z) / static_cast<float>(rect.w);
}

glm::vec2 Camera::HalfExtentsAtUnitDistance() const {
    const float halfHeight = std::tan(glm::radians(fieldOfView_) * 0.5f);
    return {halfHeight * Aspect(), halfHeight};
}

glm::mat4 Camera::WorldToCameraMatrix() const {
    const Transform& transform = GetTransform();
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.f), transform.Position()) * glm::mat4_cast(transform.Rotation());
    // The engine's forward is +z; OpenGL's view space looks down -z.
    return glm::scale(glm::mat4(1.f), glm::vec3(1.f, 1.f, -1.f)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::ProjectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView_), Aspect(), nearClip_, farClip_);
}

glm::vec2 Camera::ScreenToViewportPoint(const glm::vec2& screenPoint) const {
    const glm::vec4 rect(PixelRect());
    return (screenPoint - glm::vec2(rect.x, rect.y)) / glm::vec2(rect.z, rect.w);
}

glm::vec2 Camera::ViewportToScreenPoint(const glm::vec2& viewportPoint) const {
    const glm::vec4 rect(PixelRect());
    return glm::vec2(rect.x, rect.y) + viewportPoint * glm::vec2(rect.z, rect.w);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screenPoint) const {
    return ViewportPointToRay(ScreenToViewportPoint(screenPoint));
}

Ray Camera::ViewportPointToRay(const glm::vec2& viewportPoint) const {
    const glm::vec2 extents = HalfExtentsAtUnitDistance();
    const glm::vec3 local((viewportPoint * 2.f - 1.f) * extents, 1.f);
    const Transform& transform = GetTransform();
    const glm::vec3 direction = transform.Rotation() * local;
    return Ray(transform.Position() + direction * nearClip_, direction);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& worldPoint) const {
    const Transform& transform = GetTransform();
    const glm::vec3 local = glm::inverse(transform.Rotation()) * (worldPoint - transform.Position());
    const glm::vec2 extents = HalfExtentsAtUnitDistance();
    const glm::vec2 ndc = glm::vec2(local) / (extents * local.z);
    return {ndc * 0.5f + 0.5f, local.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& worldPoint) const {
    const glm::vec3 viewport = WorldToViewportPoint(worldPoint);
    return {ViewportToScreenPoint(glm::vec2(viewport)), viewport.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewportPoint) const {
    const glm::vec2 extents = HalfExtentsAtUnitDistance();
    const float depth = viewportPoint.z;
    const glm::vec3 local((glm::vec2(viewportPoint) * 2.f - 1.f) * extents * depth, depth);
    const Transform& transform = GetTransform();
    return transform.Position() + transform.Rotation() * local;
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screenPoint) const {
    return ViewportToWorldPoint({ScreenToViewportPoint(glm::vec2(screenPoint)), screenPoint.z});
}

}  // namespace engine
