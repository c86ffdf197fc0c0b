#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"

// What the utility components need of the store's game camera, the scene singleton that holds the
// main camera: the store simulation's GameCamera implements it.
class IGameCamera {
public:
    virtual ~IGameCamera() = default;

    virtual engine::Camera* Cam() const = 0;

    // The game camera of the loaded scenes; nullptr when there is none.
    static IGameCamera* Find() { return engine::GameObject::FindObjectOfType<IGameCamera>(); }
};
