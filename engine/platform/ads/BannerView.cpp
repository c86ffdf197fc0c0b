#include "engine/platform/ads/BannerView.h"

namespace engine {

void BannerView::LoadAd() {
    std::optional<AdError> error = AdSdk::DecideLoad(unitId_);
    std::weak_ptr<BannerView> self = weak_from_this();
    AdSdk::After(AdSdk::Settings().loadLatencySeconds, [self, error] {
        const auto view = self.lock();
        if (!view || view->destroyed_) {
            return;
        }
        if (error) {
            view->OnBannerAdLoadFailed.Raise(*error);
            return;
        }
        view->loaded_ = true;
        view->OnBannerAdLoaded.Raise();
        const AdNetworkSettings& settings = AdSdk::Settings();
        view->OnAdPaid.Raise(AdValue{settings.paidValueMicros, settings.currencyCode});
    });
}

}  // namespace engine
