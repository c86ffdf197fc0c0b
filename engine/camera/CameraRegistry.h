#pragma once

// The enabled cameras and the screen they map to; one per engine, read by the renderer.

#include <vector>

#include <glm/glm.hpp>

namespace engine {

class Camera;

class CameraRegistry {
public:
    static CameraRegistry& Current();

    void Add(Camera& camera);
    void Remove(Camera& camera);
    // In the order they were enabled.
    const std::vector<Camera*>& Cameras() const { return cameras_; }
    // The enabled camera tagged "MainCamera", else the first enabled one; nullptr if none.
    Camera* MainCamera() const;

    // Pixels of the screen the cameras map to; the GL renderer sets it from its framebuffer
    // every frame, tests and headless runs set it directly. Sides below 1 are raised to 1.
    glm::ivec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(glm::ivec2 size) { screenSize_ = glm::max(size, glm::ivec2(1)); }

private:
    std::vector<Camera*> cameras_;
    glm::ivec2 screenSize_{1280, 720};
};

}  // namespace engine
