#pragma once

// The placement panel of a shelf or prop being moved. It opens only after the press is held for
// activeTime seconds, counted in physics steps, while a circle fills.

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/ui/interact/PlacementInteractUI.h"
#include "game/world/furniture/MovableStuffsInteract.h"

class StuffsInteractUI final : public PlacementInteractUI<MovableStuffsInteract> {
public:
    engine::Ref<engine::Image> progressCircle;
    float activeTime = 1.5f;

    // The hold; ends with OperationCanceled when the press is let go first.
    engine::Task<void> ActivePattern(engine::CancellationToken token) override;
    void CancelActive() override { ShowCircle(false); }
    void Place() override;

protected:
    void OnBind() override;

private:
    void ShowCircle(bool show);
};
