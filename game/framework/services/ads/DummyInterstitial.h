#pragma once

// An interstitial service that succeeds at once, for runs without an ad network.

#include "game/framework/services/IService.h"
#include "game/framework/services/ads/IInterstitial.h"

namespace Vantor::Dravo::Runtime::Ads {

class DummyInterstitial : public IService<IInterstitial>, public IInterstitial {
public:
    void Show(Action succeed, Action failed) override;
};

}  // namespace Vantor::Dravo::Runtime::Ads
