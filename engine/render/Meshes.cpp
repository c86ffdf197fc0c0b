#include "engine/render/Meshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace engine {
namespace {

// Winding rule used throughout: a triangle's (b - a) x (c - a) points along its outward normal.
// Texture axes: u x v = -normal, which makes textures read unmirrored in the engine's
// left-handed world.
struct Builder {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;

    std::uint32_t Add(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
        positions.push_back(position);
        normals.push_back(normal);
        uvs.push_back(uv);
        return static_cast<std::uint32_t>(positions.size() - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        indices.insert(indices.end(), {a, b, c});
    }
    std::shared_ptr<const Mesh> Build(std::string name) {
        return std::make_shared<const Mesh>(std::move(name), std::move(positions), std::move(normals),
                                            std::move(uvs), std::move(indices));
    }
};

constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;

// A ring direction; increasing angle runs to the right seen from outside.
glm::vec3 Around(float angle) {
    return {std::cos(angle), 0.f, std::sin(angle)};
}

// A grid of `columns + 1` by `rows.size()` vertices around the y axis, rows from top to bottom;
// each row gives the profile's radius factor (times the ring direction), height, normal scale
// along the ring and normal y. Degenerate triangles at poles (radius 0) are left out.
struct ProfileRow {
    float radius;
    float y;
    float normalAround;
    float normalY;
    float v;
};

void Revolve(Builder& builder, const std::vector<ProfileRow>& rows, int columns) {
    const auto first = static_cast<std::uint32_t>(builder.positions.size());
    const auto stride = static_cast<std::uint32_t>(columns + 1);
    for (const ProfileRow& row : rows) {
        for (int i = 0; i <= columns; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(columns);
            const glm::vec3 around = Around(u * kTwoPi);
            const glm::vec3 normal =
                glm::normalize(around * row.normalAround + glm::vec3(0.f, row.normalY, 0.f));
            builder.Add(around * row.radius + glm::vec3(0.f, row.y, 0.f), normal, {u, row.v});
        }
    }
    for (std::size_t r = 0; r + 1 < rows.size(); ++r) {
        for (std::uint32_t i = 0; i < stride - 1; ++i) {
            const std::uint32_t a = first + static_cast<std::uint32_t>(r) * stride + i;
            const std::uint32_t b = a + 1;
            const std::uint32_t c = b + stride;
            const std::uint32_t d = a + stride;
            if (rows[r].radius > 0.f) {
                builder.Triangle(a, b, c);
            }
            if (rows[r + 1].radius > 0.f) {
                builder.Triangle(a, c, d);
            }
        }
    }
}

// A flat disc at height y facing up (+1) or down (-1).
void Cap(Builder& builder, float radius, float y, float facing, int slices) {
    const glm::vec3 normal(0.f, facing, 0.f);
    const std::uint32_t centre = builder.Add({0.f, y, 0.f}, normal, {0.5f, 0.5f});
    for (int i = 0; i < slices; ++i) {
        const glm::vec3 around = Around(static_cast<float>(i) / static_cast<float>(slices) * kTwoPi);
        builder.Add(around * radius + glm::vec3(0.f, y, 0.f), normal,
                    {0.5f + 0.5f * around.x, 0.5f + 0.5f * facing * around.z});
    }
    for (int i = 0; i < slices; ++i) {
        const std::uint32_t current = centre + 1 + static_cast<std::uint32_t>(i);
        const std::uint32_t next = centre + 1 + static_cast<std::uint32_t>((i + 1) % slices);
        if (facing > 0.f) {
            builder.Triangle(centre, next, current);
        } else {
            builder.Triangle(centre, current, next);
        }
    }
}

// A flat rectangle: corners centre -/+ uAxis -/+ vAxis, uAxis x vAxis = -normal.
void Face(Builder& builder, const glm::vec3& centre, const glm::vec3& uAxis, const glm::vec3& vAxis,
          const glm::vec3& normal) {
    const std::uint32_t p0 = builder.Add(centre - uAxis - vAxis, normal, {0.f, 0.f});
    const std::uint32_t p1 = builder.Add(centre + uAxis - vAxis, normal, {1.f, 0.f});
    const std::uint32_t p2 = builder.Add(centre + uAxis + vAxis, normal, {1.f, 1.f});
    const std::uint32_t p3 = builder.Add(centre - uAxis + vAxis, normal, {0.f, 1.f});
    builder.Triangle(p0, p2, p1);
    builder.Triangle(p0, p3, p2);
}

}  // namespace

std::shared_ptr<const Mesh> Meshes::Box(const glm::vec3& size) {
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 x(h.x, 0.f, 0.f);
    const glm::vec3 y(0.f, h.y, 0.f);
    const glm::vec3 z(0.f, 0.f, h.z);
    Builder builder;
    Face(builder, -z, x, y, {0, 0, -1});
    Face(builder, z, -x, y, {0, 0, 1});
    Face(builder, x, z, y, {1, 0, 0});
    Face(builder, -x, -z, y, {-1, 0, 0});
    Face(builder, y, x, z, {0, 1, 0});
    Face(builder, -y, x, -z, {0, -1, 0});
    return builder.Build("Box");
}

std::shared_ptr<const Mesh> Meshes::Quad(const glm::vec2& size) {
    Builder builder;
    Face(builder, glm::vec3(0.f), {size.x * 0.5f, 0.f, 0.f}, {0.f, size.y * 0.5f, 0.f}, {0, 0, -1});
    return builder.Build("Quad");
}

std::shared_ptr<const Mesh> Meshes::Plane(const glm::vec2& size, int segments) {
    segments = std::max(segments, 1);
    Builder builder;
    const auto stride = static_cast<std::uint32_t>(segments + 1);
    for (int j = 0; j <= segments; ++j) {
        for (int i = 0; i <= segments; ++i) {
            const glm::vec2 t(static_cast<float>(i) / static_cast<float>(segments),
                              static_cast<float>(j) / static_cast<float>(segments));
            builder.Add({(t.x - 0.5f) * size.x, 0.f, (t.y - 0.5f) * size.y}, {0, 1, 0}, t);
        }
    }
    for (std::uint32_t j = 0; j + 1 < stride; ++j) {
        for (std::uint32_t i = 0; i + 1 < stride; ++i) {
            const std::uint32_t a = j * stride + i;
            const std::uint32_t b = a + 1;
            const std::uint32_t c = b + stride;
            const std::uint32_t d = a + stride;
            builder.Triangle(a, c, b);
            builder.Triangle(a, d, c);
        }
    }
    return builder.Build("Plane");
}

std::shared_ptr<const Mesh> Meshes::Sphere(float radius, int slices, int stacks) {
    slices = std::max(slices, 3);
    stacks = std::max(stacks, 2);
    std::vector<ProfileRow> rows;
    for (int j = 0; j <= stacks; ++j) {
        const float t = static_cast<float>(j) / static_cast<float>(stacks);
        // Exact zeros at the poles keep the pole rows recognisable.
        const float s = (j == 0 || j == stacks) ? 0.f : std::sin(t * std::numbers::pi_v<float>);
        const float c = std::cos(t * std::numbers::pi_v<float>);
        rows.push_back({radius * s, radius * c, s, c, 1.f - t});
    }
    Builder builder;
    Revolve(builder, rows, slices);
    return builder.Build("Sphere");
}

std::shared_ptr<const Mesh> Meshes::Cylinder(float radius, float height, int slices) {
    slices = std::max(slices, 3);
    const float half = height * 0.5f;
    Builder builder;
    Revolve(builder, {{radius, half, 1.f, 0.f, 1.f}, {radius, -half, 1.f, 0.f, 0.f}}, slices);
    Cap(builder, radius, half, 1.f, slices);
    Cap(builder, radius, -half, -1.f, slices);
    return builder.Build("Cylinder");
}

std::shared_ptr<const Mesh> Meshes::Capsule(float radius, float height, int slices, int capStacks) {
    slices = std::max(slices, 3);
    capStacks = std::max(capStacks, 1);
    height = std::max(height, 2.f * radius);
    const float offset = height * 0.5f - radius;
    const float quarterArc = radius * std::numbers::pi_v<float> * 0.5f;
    const float profileLength = 2.f * quarterArc + 2.f * offset;
    std::vector<ProfileRow> rows;
    auto addRow = [&](float angle, float y, float travelled) {
        const bool pole = angle == 0.f || angle == std::numbers::pi_v<float>;
        const float s = pole ? 0.f : std::sin(angle);
        const float c = std::cos(angle);
        rows.push_back({radius * s, radius * c + y, s, c, 1.f - travelled / profileLength});
    };
    for (int j = 0; j <= capStacks; ++j) {
        const float t = static_cast<float>(j) / static_cast<float>(capStacks);
        addRow(t * std::numbers::pi_v<float> * 0.5f, offset, t * quarterArc);
    }
    // With no straight part the two equator rows coincide; one of them is enough.
    for (int j = offset > 0.f ? 0 : 1; j <= capStacks; ++j) {
        const float t = static_cast<float>(j) / static_cast<float>(capStacks);
        const float angle =
            j == capStacks ? std::numbers::pi_v<float> : (1.f + t) * std::numbers::pi_v<float> * 0.5f;
        addRow(angle, -offset, quarterArc + 2.f * offset + t * quarterArc);
    }
    Builder builder;
    Revolve(builder, rows, slices);
    return builder.Build("Capsule");
}

std::shared_ptr<const Mesh> Meshes::Primitive(PrimitiveType type) {
    static std::array<std::shared_ptr<const Mesh>, 6> cache;
    auto& slot = cache[static_cast<std::size_t>(type)];
    if (!slot) {
        switch (type) {
            case PrimitiveType::Cube:
                slot = Box();
                break;
            case PrimitiveType::Sphere:
                slot = Sphere();
                break;
            case PrimitiveType::Capsule:
                slot = Capsule();
                break;
            case PrimitiveType::Cylinder:
                slot = Cylinder();
                break;
            case PrimitiveType::Plane:
                slot = Plane();
                break;
            case PrimitiveType::Quad:
                slot = Quad();
                break;
        }
    }
    return slot;
}

}  // namespace engine
