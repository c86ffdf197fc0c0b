#pragma once

// The prompt of a carried carton box: the hand button puts the box's next item on the shelf, the
// throw and drop buttons end the carry, and while the box still holds unopened blind boxes the
// open-blind-box button opens the blind-box screen on it.

#include <memory>

#include "engine/async/Task.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Ref.h"
#include "game/ui/controlpanel/InputComponent.h"
#include "game/ui/interact/PatternInteract.h"
#include "game/world/carton/CartonBox.h"
#include "game/world/carton/CartonBoxInteract.h"

class CartonBoxInteractUI final : public PatternInteract<CartonBox, CartonBoxInteract> {
public:
    // The control panel's buttons; the hand button is the panel's to show.
    engine::Ref<InputComponent> HandButton;
    engine::Ref<InputComponent> ThrowButton;
    engine::Ref<InputComponent> DropButton;
    engine::Ref<InputComponent> OpenBlindBoxBtn;

    // Shows throw and drop with `active`, and the open-blind-box button only while the box also
    // holds an unopened blind box.
    void ActiveButton(bool active);
    // Shows the blind-box screen on the carried box; the button follows what is left once it closes.
    engine::Task<void> OpenBlindBox();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

protected:
    void OnBind() override;
    void OnRealease() override;

private:
    bool HasUnopenedBlindBox() const;
    void ShowBlindBoxButton(bool shown);

    std::unique_ptr<engine::CancellationTokenSource> cancellationTokenSourceOnDestroy;
};
