#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/Meshes.h"

namespace {

using engine::Mesh;
using engine::Meshes;

struct Generated {
    std::string name;
    std::function<std::shared_ptr<const Mesh>()> make;
    std::size_t vertices;
    std::size_t triangles;
    glm::vec3 boundsMax;  // bounds are symmetric about the origin
    // Centre of the nearest interior point an outward normal points away from.
    std::function<glm::vec3(const glm::vec3&)> core;
};

glm::vec3 Origin(const glm::vec3&) {
    return glm::vec3(0.f);
}

// The axis point nearest p, clamped to the straight part of a capsule or cylinder.
std::function<glm::vec3(const glm::vec3&)> Axis(float halfLength) {
    return [halfLength](const glm::vec3& p) {
        return glm::vec3(0.f, glm::clamp(p.y, -halfLength, halfLength), 0.f);
    };
}

void PrintTo(const Generated& generated, std::ostream* out) {
    *out << generated.name;
}

class MeshesTest : public testing::TestWithParam<Generated> {};

TEST_P(MeshesTest, CountsBoundsAndSurfaceOrientation) {
    const Generated& expected = GetParam();
    const std::shared_ptr<const Mesh> mesh = expected.make();
    EXPECT_EQ(mesh->VertexCount(), expected.vertices);
    EXPECT_EQ(mesh->TriangleCount(), expected.triangles);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(mesh->BoundsMax()[axis], expected.boundsMax[axis], 1e-5f);
        EXPECT_NEAR(mesh->BoundsMin()[axis], -expected.boundsMax[axis], 1e-5f);
    }

    for (std::size_t i = 0; i < mesh->VertexCount(); ++i) {
        ASSERT_NEAR(glm::length(mesh->Normals()[i]), 1.f, 1e-5f) << "vertex " << i;
        ASSERT_NEAR(glm::length(mesh->OutlineNormals()[i]), 1.f, 1e-5f) << "vertex " << i;
        const glm::vec3& p = mesh->Positions()[i];
        ASSERT_GE(glm::dot(mesh->Normals()[i], p - expected.core(p)), -1e-5f) << "inward normal at " << i;
        ASSERT_GE(mesh->Uvs()[i].x, 0.f);
        ASSERT_LE(mesh->Uvs()[i].x, 1.f);
        ASSERT_GE(mesh->Uvs()[i].y, 0.f);
        ASSERT_LE(mesh->Uvs()[i].y, 1.f);
    }
    // Culling relies on every triangle winding counter-clockwise about its vertex normals, and
    // none may be degenerate.
    const auto& indices = mesh->Indices();
    for (std::size_t t = 0; t < indices.size(); t += 3) {
        const glm::vec3& a = mesh->Positions()[indices[t]];
        const glm::vec3& b = mesh->Positions()[indices[t + 1]];
        const glm::vec3& c = mesh->Positions()[indices[t + 2]];
        const glm::vec3 face = glm::cross(b - a, c - a);
        ASSERT_GT(glm::length(face), 1e-7f) << "degenerate triangle " << t / 3;
        const glm::vec3 normals =
            mesh->Normals()[indices[t]] + mesh->Normals()[indices[t + 1]] + mesh->Normals()[indices[t + 2]];
        ASSERT_GT(glm::dot(face, normals), 0.f) << "triangle " << t / 3 << " winds the wrong way";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Generators, MeshesTest,
    testing::Values(Generated{"Box",
                              [] {
                                  return Meshes::Box({2.f, 3.f, 4.f});
                              },
                              24,
                              12,
                              {1.f, 1.5f, 2.f},
                              Origin},
                    Generated{"Quad",
                              [] {
                                  return Meshes::Quad({2.f, 1.f});
                              },
                              4,
                              2,
                              {1.f, 0.5f, 0.f},
                              Origin},
                    Generated{"Plane",
                              [] {
                                  return Meshes::Plane({10.f, 6.f}, 4);
                              },
                              25,
                              32,
                              {5.f, 0.f, 3.f},
                              Origin},
                    // Poles share no triangles with zero area: 2 * slices * (stacks - 1).
                    Generated{"Sphere",
                              [] { return Meshes::Sphere(0.5f, 8, 6); },
                              9 * 7,
                              2 * 8 * 5,
                              {0.5f, 0.5f, 0.5f},
                              Origin},
                    Generated{"Cylinder",
                              [] { return Meshes::Cylinder(0.5f, 2.f, 8); },
                              4 * 9,
                              4 * 8,
                              {0.5f, 1.f, 0.5f},
                              Axis(1.f)},
                    Generated{"Capsule",
                              [] { return Meshes::Capsule(0.5f, 2.f, 8, 4); },
                              9 * 10,
                              4 * 4 * 8,
                              {0.5f, 1.f, 0.5f},
                              Axis(0.5f)},
                    // A capsule no longer than its width is a sphere: the equator ring is not doubled.
                    Generated{"ShortCapsule",
                              [] { return Meshes::Capsule(0.5f, 0.2f, 8, 4); },
                              9 * 9,
                              2 * 8 * 7,
                              {0.5f, 0.5f, 0.5f},
                              Origin}),
    [](const testing::TestParamInfo<Generated>& info) { return info.param.name; });

TEST(MeshTest, OutlineNormalsAreSharedAcrossHardEdges) {
    const auto box = Meshes::Box();
    // Every corner of a cube is three split vertices; their outline normals all point along the
    // diagonal so a pushed-out hull stays closed.
    for (std::size_t i = 0; i < box->VertexCount(); ++i) {
        const glm::vec3 diagonal = glm::normalize(box->Positions()[i]);
        EXPECT_NEAR(glm::dot(box->OutlineNormals()[i], diagonal), 1.f, 1e-5f);
    }
    // On a smooth sphere they are the ordinary normals.
    const auto sphere = Meshes::Sphere();
    for (std::size_t i = 0; i < sphere->VertexCount(); ++i) {
        EXPECT_NEAR(glm::dot(sphere->OutlineNormals()[i], sphere->Normals()[i]), 1.f, 1e-5f);
    }
}

TEST(MeshTest, RejectsInconsistentData) {
    const std::vector<glm::vec3> three(3, glm::vec3(0.f));
    const std::vector<glm::vec2> uvs(3, glm::vec2(0.f));
    EXPECT_THROW(Mesh("bad", three, std::vector<glm::vec3>(2), uvs, {0, 1, 2}), std::invalid_argument);
    EXPECT_THROW(Mesh("bad", three, three, uvs, {0, 1}), std::invalid_argument);
    EXPECT_THROW(Mesh("bad", three, three, uvs, {0, 1, 3}), std::invalid_argument);
    EXPECT_NO_THROW(Mesh("good", three, three, uvs, {0, 1, 2}));
}

TEST(MeshTest, PrimitivesAreSharedAndMeshIdsUnique) {
    EXPECT_EQ(Meshes::Primitive(engine::PrimitiveType::Cube), Meshes::Primitive(engine::PrimitiveType::Cube));
    EXPECT_EQ(Meshes::Primitive(engine::PrimitiveType::Capsule)->Name(), "Capsule");
    EXPECT_NE(Meshes::Box()->Id(), Meshes::Box()->Id());
}

}  // namespace
