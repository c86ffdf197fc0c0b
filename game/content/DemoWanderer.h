#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

// Walks its navmesh agent from one of a few points to another, for ever.
class DemoWanderer : public engine::Component {
public:
    explicit DemoWanderer(std::vector<glm::vec3> points) : points_(std::move(points)) {}

    void Update() override;

private:
    void PickNext();

    std::vector<glm::vec3> points_;
};
