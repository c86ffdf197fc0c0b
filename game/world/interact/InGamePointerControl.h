#pragma once

// The full-screen tap catcher of the counter: while active, every press on the screen that is not
// on a button becomes a tap into the world, kept until its one reader takes it.

#include <optional>

#include <glm/glm.hpp>

#include "engine/physics/RaycastHit.h"
#include "game/utility/MonoSingleton.h"

class InGamePointerControl final : public MonoSingleton<InGamePointerControl> {
public:
    static constexpr float kRayLength = 20.f;

    // Off forgets a tap nobody took.
    void Active(bool active);
    bool IsActive() const { return active; }
    // A press at the screen point (pixels); ignored while off.
    void Tap(const glm::vec2& screenPoint);
    // Takes the waiting tap: true when there was one, with the first collider under it in `hit`
    // (none when the ray met nothing).
    bool RaycastClick(engine::RaycastHit& hit);

    // Turns mouse presses into taps.
    void Update() override;

private:
    std::optional<glm::vec2> pending;
    bool active = false;
};
