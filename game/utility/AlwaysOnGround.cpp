#include "game/utility/AlwaysOnGround.h"

#include "engine/core/Transform.h"

void AlwaysOnGround::OnEnable() {
    glm::vec3 position = GetTransform().Position();
    position.y = height;
    GetTransform().SetPosition(position);
}
