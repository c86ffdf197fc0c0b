#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine {

enum class PrimitiveType { Cube, Sphere, Capsule, Cylinder, Plane, Quad };

// Procedural meshes, centred on the origin, with the engine's axes (+y up, +z forward). Texture
// coordinates read the right way round from outside. Default sizes are those of the common
// primitives: a unit cube, a sphere of diameter 1, a cylinder and a capsule 2 tall and 1 wide,
// a 10 x 10 floor plane facing +y and a unit quad facing -z (towards a camera looking down +z).
class Meshes {
public:
    static std::shared_ptr<const Mesh> Box(const glm::vec3& size = glm::vec3(1.f));
    static std::shared_ptr<const Mesh> Sphere(float radius = 0.5f, int slices = 16, int stacks = 10);
    static std::shared_ptr<const Mesh> Cylinder(float radius = 0.5f, float height = 2.f, int slices = 16);
    // `height` is the full length, caps included; it is raised to 2 * radius if shorter.
    static std::shared_ptr<const Mesh> Capsule(float radius = 0.5f, float height = 2.f, int slices = 16,
                                               int capStacks = 4);
    static std::shared_ptr<const Mesh> Quad(const glm::vec2& size = glm::vec2(1.f));
    static std::shared_ptr<const Mesh> Plane(const glm::vec2& size = glm::vec2(10.f), int segments = 10);

    // One shared instance per type at the default size; share it instead of building copies.
    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);
};

}  // namespace engine
