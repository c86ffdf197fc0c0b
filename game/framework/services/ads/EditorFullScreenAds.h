#pragma once

// The editor form of a full-screen ad service I: its overlay has a succeed and a failed button in
// place of the ad. The buttons run the kept actions and leave the overlay up, so one ad can be
// answered twice.

#include <utility>

#include "engine/assets/Prefab.h"
#include "game/framework/services/IService.h"
#include "game/framework/services/ads/EditorAds.h"

namespace Vantor::Dravo::Runtime::Ads {

template <class T, class I>
class EditorFullScreenAds : public EditorAds<T>, public IService<I>, public I {
public:
    using Action = typename I::Action;

    // Keeps both actions on the overlay and shows it.
    void Show(Action onSucceed, Action onFailed) override {
        T& overlay = this->Instance();
        overlay.succeed = std::move(onSucceed);
        overlay.failed = std::move(onFailed);
        this->ShowOverlay();
    }

    // Bound to the overlay's buttons; each does nothing while no action is kept.
    void Succeed() {
        if (succeed) {
            succeed();
        }
    }
    void Failed() {
        if (failed) {
            failed();
        }
    }

    Action succeed;
    Action failed;

protected:
    explicit EditorFullScreenAds(engine::Prefab overlayTemplate) : EditorAds<T>(std::move(overlayTemplate)) {}
};

}  // namespace Vantor::Dravo::Runtime::Ads
