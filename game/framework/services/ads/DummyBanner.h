#pragma once

// A banner service that only writes what it would do to the developer log.

#include "game/framework/services/IService.h"
#include "game/framework/services/ads/IBanner.h"

namespace Vantor::Dravo::Runtime::Ads {

class DummyBanner : public IService<IBanner>, public IBanner {
public:
    void Show() override;
    void Hide() override;
};

}  // namespace Vantor::Dravo::Runtime::Ads
