#pragma once

// An object that mounts the player into a camera of its own (the checkout counter, the decoration
// preview).

#include <glm/glm.hpp>

#include "engine/async/Task.h"
#include "engine/core/Transform.h"

class MainPlayer;

class ICamFixedObject {
public:
    virtual ~ICamFixedObject() = default;

    // Prepares the object's camera before the player is moved into it.
    virtual void PreSetUpCam() = 0;
    // Where the player stands while mounted.
    virtual glm::vec3 DefaultPlayerStandingPosition() const = 0;
    // The mount, run as a frame routine; the player is the scene's own.
    virtual engine::Task<void> TransitCam(MainPlayer& player) = 0;
    // The mount without a player to move.
    virtual void TransitCam() = 0;
    virtual engine::Transform& GetTransform() = 0;
};
