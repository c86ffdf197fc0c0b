/*
 * Answers a physics contact with a sound and an effect, after filtering by the other collider's
 * layer.
 */
#include "game/world/delivery/BoxDropOnCollide.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/utility/PoolUtility.h"
#include "game/utility/UXUtility.h"
#include "game/world/GameLayers.h"

void BoxDropOnCollide::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.collider || collision.collider->Layer() != GameLayers::Ground) {
        return;
    }
    UXUtility::PlaySfx(DropSound);
    // glm's quaternion constructor takes w first, so this is the identity rotation: the smoke
    // ignores the box's tilt.
    PoolUtility::SpawnVFX(SmokeEffect, GetTransform().Position(), glm::quat(1.f, 0.f, 0.f, 0.f));
}
