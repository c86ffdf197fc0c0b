#include "engine/nav/NavMeshSource.h"

#include "engine/core/CurrentInstance.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"

namespace engine {

void NavMeshSource::SetCenter(const glm::vec3& center) {
    center_ = center;
    MarkMeshDirty();
}

void NavMeshSource::SetSize(const glm::vec3& size) {
    size_ = size;
    MarkMeshDirty();
}

void NavMeshSource::SetArea(NavArea area) {
    area_ = area;
    MarkMeshDirty();
}

NavBox NavMeshSource::WorldBox() const {
    const Transform& transform = GetTransform();
    NavBox box;
    box.center = transform.TransformPoint(center_);
    box.size = glm::abs(size_ * transform.LossyScale());
    box.rotation = transform.Rotation();
    box.area = area_;
    return box;
}

void NavMeshSource::OnEnable() {
    CurrentInstance<NavMesh>::Get().AddSource(*this);
}

void NavMeshSource::OnDisable() {
    CurrentInstance<NavMesh>::Get().RemoveSource(*this);
}

NavBox NavMeshSource::TakeBuiltBox() {
    builtPose_ = GetTransform().LocalToWorldMatrix();
    return WorldBox();
}

bool NavMeshSource::MovedSinceBuild() const {
    return GetTransform().LocalToWorldMatrix() != builtPose_;
}

void NavMeshSource::MarkMeshDirty() {
    if (IsActiveAndEnabled()) {
        CurrentInstance<NavMesh>::Get().MarkDirty();
    }
}

}  // namespace engine
