#include "engine/render/RenderWorld.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"

namespace engine {

RenderWorld& RenderWorld::Current() {
    return Engine::Current().Rendering();
}

void RenderWorld::AddCamera(Camera& camera) {
    cameras_.push_back(&camera);
}

void RenderWorld::RemoveCamera(Camera& camera) {
    std::erase(cameras_, &camera);
}

Camera* RenderWorld::MainCamera() const {
    for (Camera* camera : cameras_) {
        if (camera->GetGameObject().CompareTag(Camera::kMainCameraTag)) {
            return camera;
        }
    }
    return cameras_.empty() ? nullptr : cameras_.front();
}

void RenderWorld::AddLight(Light& light) {
    lights_.push_back(&light);
}

void RenderWorld::RemoveLight(Light& light) {
    std::erase(lights_, &light);
}

void RenderWorld::AddMeshRenderer(MeshRenderer& renderer) {
    meshRenderers_.Add(renderer);
}

void RenderWorld::RemoveMeshRenderer(MeshRenderer& renderer) {
    meshRenderers_.Remove(renderer);
}

void RenderWorld::AddSpriteRenderer(SpriteRenderer& renderer) {
    spriteRenderers_.Add(renderer);
}

void RenderWorld::RemoveSpriteRenderer(SpriteRenderer& renderer) {
    spriteRenderers_.Remove(renderer);
}

}  // namespace engine
