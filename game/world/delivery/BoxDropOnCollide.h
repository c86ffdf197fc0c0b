#pragma once

#include "engine/core/Component.h"

// On a delivered box: each time it lands on the ground (a new contact with a collider on the
// "Ground" layer) it thuds and puffs smoke where it is. Contacts with anything else do nothing.
class BoxDropOnCollide : public engine::Component {
public:
    static constexpr const char* DropSound = "box_drop";
    static constexpr const char* SmokeEffect = "fx_smoke";

    void OnCollisionEnter(const engine::Collision& collision) override;
};
