#include "game/framework/services/ads/DummyBanner.h"

#include "engine/core/Log.h"

namespace Vantor::Dravo::Runtime::Ads {

void DummyBanner::Show() {
    engine::Log::Info("Banner Showed");
}

void DummyBanner::Hide() {
    engine::Log::Info("Banner Hidden");
}

}  // namespace Vantor::Dravo::Runtime::Ads
