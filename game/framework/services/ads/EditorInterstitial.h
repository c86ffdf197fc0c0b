#pragma once

// An interstitial service that shows an overlay with succeed and failed buttons in place of an ad.

#include "game/framework/services/ads/EditorFullScreenAds.h"
#include "game/framework/services/ads/IInterstitial.h"

namespace Vantor::Dravo::Runtime::Ads {

class EditorInterstitial : public EditorFullScreenAds<EditorInterstitial, IInterstitial> {
public:
    explicit EditorInterstitial(engine::Prefab overlayTemplate)
        : EditorFullScreenAds(std::move(overlayTemplate)) {}
};

}  // namespace Vantor::Dravo::Runtime::Ads
