#include "engine/render/Light.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void Light::OnEnable() {
    RenderWorld::Current().AddLight(*this);
}

void Light::OnDisable() {
    RenderWorld::Current().RemoveLight(*this);
}

glm::vec3 Light::Direction() const {
    return GetTransform().Forward();
}

}  // namespace engine
