/*
 * Hooks OnUpdate to the banner on enable and unhooks it on disable, going through Banner() so that
 * a destroyed banner is not called.
 */
#include "game/live/ads/BannerWrapper.h"

void BannerWrapper::OnEnable() {
    if (IBanner* banner = Banner()) {
        // RegisterEvent calls the listener at once, so OnUpdate already runs here, before
        // listenerId_ is set.
        listenerId_ = banner->RegisterEvent([this](bool visible) { OnUpdate(visible); });
        listening_ = true;
    }
}

void BannerWrapper::OnDisable() {
    if (IBanner* banner = Banner(); banner && listening_) {
        banner->UnRegisterEvent(listenerId_);
    }
    listening_ = false;
}

void BannerWrapper::Active(bool active) {
    if (IBanner* banner = Banner()) {
        banner->Active(active);
    }
}
