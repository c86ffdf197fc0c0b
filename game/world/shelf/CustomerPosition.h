#pragma once

// A point where a customer stands or waits; customers and counters mark it occupied.

#include <glm/glm.hpp>

#include "engine/core/Component.h"

class CustomerPosition : public engine::Component {
public:
    bool IsOccupied = false;

    // The world position cached when the component was created or last reset.
    const glm::vec3& Coor() const { return coor; }
    void ResetPosition() { coor = GetTransform().Position(); }

    void Awake() override { ResetPosition(); }

private:
    glm::vec3 coor{0.f};
};
