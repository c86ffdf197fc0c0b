#pragma once

// The scene singleton that holds the main rendering camera, the one every screen ray is cast from.

#include "engine/camera/Camera.h"
#include "engine/core/Ref.h"
#include "game/utility/IGameCamera.h"
#include "game/utility/MonoSingleton.h"

class GameCamera final : public MonoSingleton<GameCamera>, public IGameCamera {
public:
    engine::Camera* Cam() const override { return cam.Get(); }
    void SetCam(engine::Camera* camera) { cam = camera; }

private:
    engine::Ref<engine::Camera> cam;
};
