/*
 * Keeps one button per InputType in an array indexed by the type's integer value. Collect fills
 * it, on Awake and again on request. The other methods look buttons up through GetInputComponent,
 * so a type without a button reads as unused and ignores changes.
 */
#include "game/world/player/InputSystem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

int IndexOf(InputType type) {
    const int index = static_cast<int>(type);
    return index >= 0 && index < InputSystem::kTypeCount ? index : -1;
}

}  // namespace

void InputSystem::Awake() {
    MonoSingleton::Awake();
    Collect();
}

// Builds into a local array and moves it over at the end, so a type that lost its button comes out
// empty. Buttons of unknown type are skipped; a duplicate type clears the registry and returns
// false.
bool InputSystem::Collect() {
    std::array<engine::Ref<IInputComponent>, kTypeCount> found;
    for (IInputComponent* button : engine::GameObject::FindObjectsOfType<IInputComponent>(true)) {
        const int index = IndexOf(button->Type());
        if (index < 0) {
            engine::Log::Error("InputSystem: a button has an unknown type " +
                               std::to_string(static_cast<int>(button->Type())));
            continue;
        }
        if (found[index]) {
            engine::Log::Error("InputSystem: two buttons of type " + std::to_string(index) +
                               "; no button is registered");
            inputConponents = {};
            return false;
        }
        found[index] = engine::Ref<IInputComponent>::Of(dynamic_cast<engine::Object*>(button), button);
    }
    inputConponents = std::move(found);
    return true;
}

IInputComponent* InputSystem::GetInputComponent(InputType type) const {
    const int index = IndexOf(type);
    return index < 0 ? nullptr : inputConponents[index].Get();
}

void InputSystem::Active(InputType type, bool on) {
    // The interface offers no GameObject, so the cast crosses to the Component side of the same
    // object; a null button stays null and is ignored.
    if (auto* component = dynamic_cast<engine::Component*>(GetInputComponent(type))) {
        component->GetGameObject().SetActive(on);
    }
}

bool InputSystem::IsUse(InputType type) const {
    const IInputComponent* button = GetInputComponent(type);
    return button && button->IsUse();
}

void InputSystem::ProcessJumpDone() {
    if (IInputComponent* button = GetInputComponent(InputType::Jump)) {
        button->ProcessDone();
    }
}

void InputSystem::ProcessHandDone() {
    if (IInputComponent* button = GetInputComponent(InputType::InteractiveHand)) {
        button->ProcessDone();
    }
}
