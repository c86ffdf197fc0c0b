#pragma once

// A rewarded-video service that pays at once, for runs without an ad network.

#include "game/framework/services/IService.h"
#include "game/framework/services/ads/IRewardedVideo.h"

namespace Vantor::Dravo::Runtime::Ads {

class DummyRewardedVideo : public IService<IRewardedVideo>, public IRewardedVideo {
public:
    void Show(Action succeed, Action failed) override;
};

}  // namespace Vantor::Dravo::Runtime::Ads
