#include "game/framework/core/AlwaysRenderCamera.h"

#include "engine/camera/Camera.h"
#include "game/framework/core/AlwaysRenderByCamera.h"

namespace Vantor::Core::Runtime {

void AlwaysRenderCamera::Awake() {
    engine::Camera* main = engine::Camera::Main();
    for (const engine::Ref<engine::Canvas>& entry : AlwaysRenderByCamera::all_canvas.Get()) {
        if (engine::Canvas* canvas = entry.Get()) {
            canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
            canvas->SetWorldCamera(main);
        }
    }
}

}  // namespace Vantor::Core::Runtime
