#pragma once

// A banner service that shows its overlay in place of a banner.

#include "engine/assets/Prefab.h"
#include "game/framework/services/IService.h"
#include "game/framework/services/ads/EditorAds.h"
#include "game/framework/services/ads/IBanner.h"

namespace Vantor::Dravo::Runtime::Ads {

class EditorBanner : public EditorAds<EditorBanner>, public IService<IBanner>, public IBanner {
public:
    explicit EditorBanner(engine::Prefab overlayTemplate) : EditorAds(std::move(overlayTemplate)) {}

    void Show() override { ShowOverlay(); }
    void Hide() override { HideOverlay(); }
};

}  // namespace Vantor::Dravo::Runtime::Ads
