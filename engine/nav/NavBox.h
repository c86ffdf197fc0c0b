#pragma once

#include <array>
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// What a box is to the navmesh: floor that can be walked on, or something in the way.
enum class NavArea : std::uint8_t {
    Walkable,     // its top face is floor (slopes above the mesh's limit are not)
    NotWalkable,  // walls and fixed furniture: nothing is walkable on or under it
};

// An oriented box in world space, the navmesh's only kind of build input.
struct NavBox {
    glm::vec3 center{0.f};
    glm::vec3 size{1.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    NavArea area = NavArea::Walkable;

    // Corner i has +x when bit 0 is set, +y for bit 1 and +z for bit 2.
    std::array<glm::vec3, 8> Corners() const;
    // World-space bounds of the corners.
    glm::vec3 Min() const;
    glm::vec3 Max() const;
};

}  // namespace engine
