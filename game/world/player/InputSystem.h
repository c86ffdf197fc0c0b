#pragma once

// The scene's registry of on-screen action buttons, one per InputType, gathered from the loaded
// scenes (inactive buttons included) when it is created.

#include <array>

#include "engine/core/Ref.h"
#include "game/utility/MonoSingleton.h"
#include "game/world/player/IInputComponent.h"
#include "game/world/player/InputType.h"

class InputSystem final : public MonoSingleton<InputSystem> {
public:
    static constexpr int kTypeCount = static_cast<int>(InputType::OpenBlindBox) + 1;

    // Gathers the buttons; two of one type are a scene error that leaves the registry empty.
    void Awake() override;
    // Gathers again, for buttons made after the registry.
    bool Collect();

    // nullptr when no button has that type.
    IInputComponent* GetInputComponent(InputType type) const;
    // Shows or hides that button's object.
    void Active(InputType type, bool on);
    // True while the button of that type is in use; false without one.
    bool IsUse(InputType type) const;
    void ProcessJumpDone();
    void ProcessHandDone();

private:
    std::array<engine::Ref<IInputComponent>, kTypeCount> inputConponents;
};
