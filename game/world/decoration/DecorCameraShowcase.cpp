/*
 * Turns a category selection into a delayed camera switch. Each selection replaces the
 * cancellation source, so of several quick ones only the last reaches Switch. Disabling cancels
 * the wait as well as the subscription.
 */
#include "game/world/decoration/DecorCameraShowcase.h"

#include <cstddef>

#include "engine/async/Delay.h"
#include "engine/async/Task.h"

void DecorCameraShowcase::OnEnable() {
    Fennick::Soft::Message::Use<std::string>().With(this).Sub(OnSelectDecorCamEvent);
}

void DecorCameraShowcase::OnDisable() {
    Fennick::Soft::Message::Use<std::string>().With(this).UnSub(OnSelectDecorCamEvent);
    switch_.Cancel();
}

void DecorCameraShowcase::OnDestroy() {
    switch_.Cancel();
}

void DecorCameraShowcase::OnSelectDecorCameraShowcase(DecorTypeEnum cam) {
    switch_.Cancel();
    // A cancelled source stays cancelled, so the new wait needs a fresh one; reusing the old token
    // would end it at once.
    switch_ = engine::CancellationTokenSource();
    SwitchLater(cam, switch_.Token()).Forget();
}

// Cancelled when disabled or destroyed, so it never resumes into a component that went.
engine::Task<void> DecorCameraShowcase::SwitchLater(DecorTypeEnum cam, engine::CancellationToken token) {
    co_await engine::Delay(kSwitchDelay, engine::DelayType::Scaled, token);
    Switch(cam);
}

void DecorCameraShowcase::Switch(DecorTypeEnum cam) {
    for (std::size_t i = 0; i < allCameras.size(); ++i) {
        DecorCamFixedObject* camera = allCameras[i].Get();
        if (!camera) {
            // Empty slots are skipped but keep their place, since the position in the list is what
            // matches a category.
            continue;
        }
        // A category with value 2 shows the camera at index 2 and resets the others; a value
        // beyond the list resets them all.
        if (i == static_cast<std::size_t>(cam)) {
            camera->TransitCam();
        } else {
            camera->ResetCam();
        }
    }
}
