#pragma once

// A rewarded-video service that shows an overlay with succeed and failed buttons in place of an ad.

#include "game/framework/services/ads/EditorFullScreenAds.h"
#include "game/framework/services/ads/IRewardedVideo.h"

namespace Vantor::Dravo::Runtime::Ads {

class EditorRewardedVideo : public EditorFullScreenAds<EditorRewardedVideo, IRewardedVideo> {
public:
    explicit EditorRewardedVideo(engine::Prefab overlayTemplate)
        : EditorFullScreenAds(std::move(overlayTemplate)) {}
};

}  // namespace Vantor::Dravo::Runtime::Ads
