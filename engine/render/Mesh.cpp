#include "engine/render/Mesh.h"

#include <atomic>
#include <map>
#include <stdexcept>
#include <tuple>

namespace engine {
namespace {
std::atomic<std::uint64_t> nextMeshId{1};
}  // namespace

Mesh::Mesh(std::string name, std::vector<glm::vec3> positions, std::vector<glm::vec3> normals,
           std::vector<glm::vec2> uvs, std::vector<std::uint32_t> indices)
    : name_(std::move(name)),
      id_(nextMeshId++),
      positions_(std::move(positions)),
      normals_(std::move(normals)),
      uvs_(std::move(uvs)),
      indices_(std::move(indices)) {
    if (normals_.size() != positions_.size() || uvs_.size() != positions_.size()) {
        throw std::invalid_argument("Mesh '" + name_ + "': positions, normals and uvs differ in count");
    }
    if (indices_.size() % 3 != 0) {
        throw std::invalid_argument("Mesh '" + name_ + "': index count is not a multiple of 3");
    }
    for (std::uint32_t index : indices_) {
        if (index >= positions_.size()) {
            throw std::invalid_argument("Mesh '" + name_ + "': index " + std::to_string(index) +
                                        " out of range");
        }
    }
    if (!positions_.empty()) {
        boundsMin_ = boundsMax_ = positions_.front();
        for (const glm::vec3& p : positions_) {
            boundsMin_ = glm::min(boundsMin_, p);
            boundsMax_ = glm::max(boundsMax_, p);
        }
    }

    // Exact position matches are enough: generators emit split vertices from one formula.
    auto key = [](const glm::vec3& p) { return std::make_tuple(p.x, p.y, p.z); };
    std::map<std::tuple<float, float, float>, glm::vec3> sums;
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        sums[key(positions_[i])] += normals_[i];
    }
    outlineNormals_.reserve(positions_.size());
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        const glm::vec3 sum = sums[key(positions_[i])];
        const float length = glm::length(sum);
        outlineNormals_.push_back(length > 1e-6f ? sum / length : normals_[i]);
    }
}

}  // namespace engine
