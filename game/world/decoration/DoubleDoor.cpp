/*
 * Plays a welcome sound for trigger entries that pass a layer test and then a side test.
 */
#include "game/world/decoration/DoubleDoor.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/utility/UXUtility.h"

void DoubleDoor::OnTriggerEnter(engine::Collider& other) {
    if (!detectLayer.Contains(other.GetGameObject().Layer())) {
        return;
    }
    const glm::vec3 offset = other.GetTransform().Position() - GetTransform().Position();
    // Only the sign matters, so the offset needs no normalising; exactly level with the door gives
    // 0 and stays quiet.
    if (glm::dot(offset, GetTransform().Forward()) > 0.f) {
        UXUtility::PlaySfx("welcome_guest");
    }
}
