#pragma once

#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/RenderList.h"
#include "engine/render/TextureRegistry.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class SpriteRenderer;

// What a renderer draws: the enabled cameras, lights, mesh and sprite renderers of the loaded
// scenes (each registers itself on enable and leaves on disable, so nothing scans the scene),
// the ambient colour, the screen size and the textures. One per engine.
class RenderWorld {
public:
    static RenderWorld& Current();

    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    // In the order they were enabled.
    const std::vector<Camera*>& Cameras() const { return cameras_; }
    // The enabled camera tagged "MainCamera", else the first enabled one; nullptr if none.
    Camera* MainCamera() const;

    void AddLight(Light& light);
    void RemoveLight(Light& light);
    const std::vector<Light*>& Lights() const { return lights_; }

    void AddMeshRenderer(MeshRenderer& renderer);
    void RemoveMeshRenderer(MeshRenderer& renderer);
    std::span<MeshRenderer* const> MeshRenderers() const { return meshRenderers_.Items(); }

    void AddSpriteRenderer(SpriteRenderer& renderer);
    void RemoveSpriteRenderer(SpriteRenderer& renderer);
    std::span<SpriteRenderer* const> SpriteRenderers() const { return spriteRenderers_.Items(); }

    const glm::vec3& AmbientColor() const { return ambientColor_; }
    void SetAmbientColor(const glm::vec3& colour) { ambientColor_ = colour; }

    // Pixels of the screen the cameras map to; the GL renderer sets it from its framebuffer
    // every frame, tests and headless runs set it directly. Sides below 1 are raised to 1.
    glm::ivec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(glm::ivec2 size) { screenSize_ = glm::max(size, glm::ivec2(1)); }

    TextureRegistry& Textures() { return textures_; }

private:
    std::vector<Camera*> cameras_;
    std::vector<Light*> lights_;
    RenderList<MeshRenderer> meshRenderers_;
    RenderList<SpriteRenderer> spriteRenderers_;
    glm::vec3 ambientColor_{0.3f, 0.3f, 0.33f};
    glm::ivec2 screenSize_{1280, 720};
    TextureRegistry textures_;
};

}  // namespace engine
