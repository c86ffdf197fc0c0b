#pragma once

// The counter overlay's template: the leave-counter button at the right edge and the pick-up hint
// above the counter top, over a see-through screen that leaves every other tap to the world.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

engine::GameObject* BuildCashierMountingPopUp(engine::Transform* parent);
