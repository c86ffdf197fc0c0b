#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/nav/NavBox.h"

namespace engine {

// Gives the navmesh a box of the object: floor to walk on or something in the way (walls,
// fixed furniture). The box is centre and size in the object's local space, posed by its
// transform. Enabling, disabling or moving a source marks the mesh for a rebuild.
class NavMeshSource : public Component {
public:
    const glm::vec3& Center() const { return center_; }
    void SetCenter(const glm::vec3& center);
    const glm::vec3& Size() const { return size_; }
    void SetSize(const glm::vec3& size);
    NavArea Area() const { return area_; }
    void SetArea(NavArea area);

    // The box in world space as the transform poses it now.
    NavBox WorldBox() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMesh;

    // The world box, remembered as what the mesh was built from.
    NavBox TakeBuiltBox();
    bool MovedSinceBuild() const;
    void MarkMeshDirty();

    glm::vec3 center_{0.f};
    glm::vec3 size_{1.f};
    NavArea area_ = NavArea::Walkable;
    glm::mat4 builtPose_{0.f};
};

}  // namespace engine
