/*
 * Shows one preview camera by handing it to the player's camera class, and takes it back by
 * lowering its priority; a missing camera is logged when showing and ignored when resetting.
 */
#include "game/world/decoration/DecorCamFixedObject.h"

#include "engine/async/NextFrame.h"
#include "engine/core/Log.h"
#include "game/world/player/CustomCharacterCamera.h"

glm::vec3 DecorCamFixedObject::DefaultPlayerStandingPosition() const {
    // Without a stand set in the scene, this object's own position serves instead.
    const engine::Transform* stand = defaultPlayerStandingPosition.Get();
    return stand ? stand->Position() : Component::GetTransform().Position();
}

engine::Task<void> DecorCamFixedObject::TransitCam(MainPlayer&) {
    co_await engine::NextFrame();
}

void DecorCamFixedObject::TransitCam() {
    if (!preSetUpCam) {
        engine::Log::Warning("DecorCamFixedObject '" + GetGameObject().Name() + "': no camera to show");
        return;
    }
    CustomCharacterCamera::OnActiveFixedCam(*preSetUpCam);
}

void DecorCamFixedObject::ResetCam() {
    if (preSetUpCam) {
        // Only this camera's priority changes; the player's camera is not touched here.
        preSetUpCam->SetPriority(kResetPriority);
    }
}
