#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// Triangle mesh data on the CPU, immutable once made. Front faces wind counter-clockwise about
// their outward normal. The renderer keeps the GPU copy, keyed by Id().
class Mesh {
public:
    // Throws std::invalid_argument when the arrays disagree in size, the index count is not a
    // multiple of three, or an index is out of range.
    Mesh(std::string name, std::vector<glm::vec3> positions, std::vector<glm::vec3> normals,
         std::vector<glm::vec2> uvs, std::vector<std::uint32_t> indices);

    const std::string& Name() const { return name_; }
    std::uint64_t Id() const { return id_; }

    const std::vector<glm::vec3>& Positions() const { return positions_; }
    const std::vector<glm::vec3>& Normals() const { return normals_; }
    const std::vector<glm::vec2>& Uvs() const { return uvs_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    // Normals averaged over vertices that share a position, so an outline pushed out along them
    // stays closed at hard edges.
    const std::vector<glm::vec3>& OutlineNormals() const { return outlineNormals_; }

    std::size_t VertexCount() const { return positions_.size(); }
    std::size_t TriangleCount() const { return indices_.size() / 3; }
    const glm::vec3& BoundsMin() const { return boundsMin_; }
    const glm::vec3& BoundsMax() const { return boundsMax_; }

private:
    std::string name_;
    std::uint64_t id_;
    std::vector<glm::vec3> positions_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec2> uvs_;
    std::vector<std::uint32_t> indices_;
    std::vector<glm::vec3> outlineNormals_;
    glm::vec3 boundsMin_{0.f};
    glm::vec3 boundsMax_{0.f};
};

}  // namespace engine
