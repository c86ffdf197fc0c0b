#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// One collider made of several axis-aligned local boxes: the stand-in for a mesh collider on
// counters, shelves and walls. Hits and contacts report this collider whichever box was touched.
class CompoundBoxCollider final : public Collider {
public:
    struct Box {
        glm::vec3 center{0.f};
        glm::vec3 size{1.f};
    };

    const std::vector<Box>& Boxes() const { return boxes_; }
    void SetBoxes(std::vector<Box> boxes);
    void AddBox(const glm::vec3& center, const glm::vec3& size);

    // The box around all boxes; an empty collider has empty bounds at its position.
    Bounds GetBounds() const override;

protected:
    void BuildShapes(const glm::vec3& scale, std::vector<ShapePart>& out) const override;

private:
    std::vector<Box> boxes_;
};

}  // namespace engine
