/*
 * Uses the prop's own collider as the overlap sensor of a carry: OnInteract makes it a trigger,
 * the trigger events keep the list that CanPlace reads, and OnPlace makes it solid again. The
 * trigger flag doubles as the carry state, so events that come while the collider is solid are
 * ignored.
 */
#include "game/world/furniture/MovableStuffsObject.h"

#include <algorithm>

#include "game/world/furniture/MovableStuffsInteract.h"

void MovableStuffsObject::Start() {
    if (renderer) {
        // Must be read before the first carry colours the renderer, or OnPlace would bring back
        // the carry colour.
        originalMaterial = renderer->SharedMaterial();
    }
}

void MovableStuffsObject::OnInteract() {
    Show(blueMaterial);
    if (collider) {
        collider->SetIsTrigger(true);
    }
}

void MovableStuffsObject::OnPlace() {
    Show(originalMaterial);
    // Emptied by hand, because OnTriggerExit ignores events once the collider is solid; a leftover
    // entry would block the next put-down.
    overlapping.clear();
    if (collider) {
        collider->SetIsTrigger(false);
    }
}

std::type_index MovableStuffsObject::InteractableType() const {
    return typeid(MovableStuffsInteract);
}

void MovableStuffsObject::OnTriggerEnter(engine::Collider& other) {
    if (!collider || !collider->IsTrigger()) {
        return;
    }
    if (std::find(overlapping.begin(), overlapping.end(), &other) == overlapping.end()) {
        overlapping.emplace_back(&other);
    }
    Show(redMaterial);
}

void MovableStuffsObject::OnTriggerExit(engine::Collider& other) {
    if (!collider || !collider->IsTrigger()) {
        return;
    }
    // Entries whose collider has been destroyed go too, so they cannot keep the prop red after
    // this exit.
    std::erase_if(overlapping, [&other](const auto& entry) { return !entry || entry == &other; });
    Show(IsColliding() ? redMaterial : blueMaterial);
}

void MovableStuffsObject::Show(const std::shared_ptr<engine::Material>& material) {
    if (renderer && material) {
        renderer->SetSharedMaterial(material);
    }
}
