#pragma once

#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/camera/CameraRegistry.h"
#include "engine/render/RenderList.h"
#include "engine/render/TextureRegistry.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class SpriteRenderer;

// What a renderer draws: the lights, mesh and sprite renderers of the loaded scenes (each
// registers itself on enable and leaves on disable, so nothing scans the scene), the ambient
// colour and the textures, with the cameras and screen size read from the camera registry.
// One per engine.
class RenderWorld {
public:
    explicit RenderWorld(CameraRegistry& cameras) : cameras_(cameras) {}

    static RenderWorld& Current();

    const std::vector<Camera*>& Cameras() const { return cameras_.Cameras(); }
    Camera* MainCamera() const { return cameras_.MainCamera(); }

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

    glm::ivec2 ScreenSize() const { return cameras_.ScreenSize(); }
    void SetScreenSize(glm::ivec2 size) { cameras_.SetScreenSize(size); }

    TextureRegistry& Textures() { return textures_; }

private:
    CameraRegistry& cameras_;
    std::vector<Light*> lights_;
    RenderList<MeshRenderer> meshRenderers_;
    RenderList<SpriteRenderer> spriteRenderers_;
    glm::vec3 ambientColor_{0.3f, 0.3f, 0.33f};
    TextureRegistry textures_;
};

}  // namespace engine
