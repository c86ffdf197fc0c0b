#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/world/decoration/DecorCamFixedObject.h"
#include "game/world/decoration/IOnSelectDecorCameraShowcase.h"

// Switches to the preview camera of the decoration category being browsed, a moment after the
// section opens (inside the black fade the shop plays on the same message). Listens while enabled.
class DecorCameraShowcase : public engine::Component, public IOnSelectDecorCameraShowcase {
public:
    static constexpr double kSwitchDelay = 0.18;

    // Indexed by DecorTypeEnum.
    std::vector<engine::Ref<DecorCamFixedObject>> allCameras;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // A switch still waiting is dropped for this one.
    void OnSelectDecorCameraShowcase(DecorTypeEnum cam) override;
    // The shop hands the view back to the player itself.
    void OnResetCamera() override {}

private:
    engine::Task<void> SwitchLater(DecorTypeEnum cam, engine::CancellationToken token);
    void Switch(DecorTypeEnum cam);

    engine::CancellationTokenSource switch_;
};
