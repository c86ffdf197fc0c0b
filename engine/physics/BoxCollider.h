#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, both in the object's local space (scaled by its Transform).
class BoxCollider final : public Collider {
public:
    const glm::vec3& Center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    const glm::vec3& Size() const { return size_; }
    void SetSize(const glm::vec3& size);

    Bounds GetBounds() const override;

protected:
    void BuildShapes(const glm::vec3& scale, std::vector<ShapePart>& out) const override;

private:
    glm::vec3 center_{0.f};
    glm::vec3 size_{1.f};
};

}  // namespace engine
