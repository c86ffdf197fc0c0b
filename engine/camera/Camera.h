#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/math/Ray.h"

namespace engine {

// A perspective camera looking down its transform's +z. Screen points are in pixels from the
// bottom-left of the screen; viewport points run 0..1 across the camera's own rect. Screen and
// world points carry a depth in z: the distance in front of the camera along its forward axis.
// The screen size comes from the camera registry (Camera::SetScreenSize).
class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The enabled camera tagged "MainCamera", else the first enabled one; nullptr if none.
    static Camera* Main();
    static glm::ivec2 ScreenSize();
    static void SetScreenSize(glm::ivec2 size);

    void OnEnable() override;
    void OnDisable() override;

    // Vertical, in degrees.
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
    float NearClipPlane() const { return nearClip_; }
    void SetNearClipPlane(float distance) { nearClip_ = distance; }
    float FarClipPlane() const { return farClip_; }
    void SetFarClipPlane(float distance) { farClip_ = distance; }
    // Normalised (x, y, width, height) of the screen, from the bottom-left; clamped to the screen.
    const glm::vec4& Rect() const { return rect_; }
    void SetRect(const glm::vec4& rect) { rect_ = rect; }
    const glm::vec4& ClearColor() const { return clearColor_; }
    void SetClearColor(const glm::vec4& colour) { clearColor_ = colour; }

    // The rect in pixels: (x, y, width, height), at least one pixel wide and high.
    glm::ivec4 PixelRect() const;
    int PixelWidth() const { return PixelRect().z; }
    int PixelHeight() const { return PixelRect().w; }
    float Aspect() const;

    // World to a right-handed view space looking down -z, as OpenGL expects.
    glm::mat4 WorldToCameraMatrix() const;
    glm::mat4 ProjectionMatrix() const;

    // Rays start on the near plane.
    Ray ScreenPointToRay(const glm::vec2& screenPoint) const;
    Ray ViewportPointToRay(const glm::vec2& viewportPoint) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& worldPoint) const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& worldPoint) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screenPoint) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewportPoint) const;
    glm::vec2 ScreenToViewportPoint(const glm::vec2& screenPoint) const;
    glm::vec2 ViewportToScreenPoint(const glm::vec2& viewportPoint) const;

private:
    // Half extents of the view at distance 1: (tan(fov/2) * aspect, tan(fov/2)).
    glm::vec2 HalfExtentsAtUnitDistance() const;

    float fieldOfView_ = 60.f;
    float nearClip_ = 0.3f;
    float farClip_ = 1000.f;
    glm::vec4 rect_{0.f, 0.f, 1.f, 1.f};
    glm::vec4 clearColor_{0.19f, 0.3f, 0.47f, 1.f};
};

}  // namespace engine
