#pragma once

// The navigation body of a walker (customers, visitors, the hired cashier): walks to a point on
// the navigation mesh and reports arrival. Every call comes on the main thread.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"

class IAgent {
public:
    virtual ~IAgent() = default;

    // Prepares the body each time its walker comes out of the pool.
    virtual void Init() = 0;
    // Switches the navigation agent on or off (off while the walker follows a spline path).
    virtual void ActiveAgent(bool active) = 0;
    virtual void Teleport(const glm::vec3& position, const glm::quat& rotation) = 0;
    // The current velocity takes this magnitude in its direction; a standing body stays standing.
    virtual void SetSpeed(float speed) = 0;
    virtual void SetTarget(const glm::vec3& position) = 0;
    // Completes once the body is within 0.1 m of the position; a point out of reach completes only
    // through the token.
    virtual engine::Task<void> MoveToTarget(glm::vec3 position, engine::CancellationToken token) = 0;
};
