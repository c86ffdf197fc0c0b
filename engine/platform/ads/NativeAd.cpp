#include "engine/platform/ads/NativeAd.h"

namespace engine {

NativeAd::NativeAd(std::string unitId, int serial)
    : headline_("Sample ad " + std::to_string(serial)),
      body_("A made-up offer from the stand-in ad network."),
      advertiser_("Stand-in advertiser"),
      callToAction_("Install"),
      icon_(NativeAdTexture{Color{0.95f, 0.6f, 0.1f, 1.f}, 64, 64}),
      images_{NativeAdTexture{Color{0.2f, 0.5f, 0.9f, 1.f}, 320, 180}},
      adChoices_(NativeAdTexture{Color{0.5f, 0.5f, 0.5f, 1.f}, 16, 16}) {
    (void)unitId;
}

bool NativeAd::RegisterCallToActionGameObject(const void* element) {
    if (destroyed_ || !element) {
        return false;
    }
    callToActionElement_ = element;
    return true;
}

void NativeAdLoader::LoadAd() {
    std::optional<AdError> error = AdSdk::DecideLoad(unitId_);
    const int serial = ++serial_;
    std::weak_ptr<NativeAdLoader> self = weak_from_this();
    AdSdk::After(AdSdk::Settings().loadLatencySeconds, [self, error, serial] {
        const auto loader = self.lock();
        if (!loader) {
            return;
        }
        if (error) {
            loader->OnAdFailedToLoad.Raise(*error);
            return;
        }
        auto ad = std::make_shared<NativeAd>(loader->unitId_, serial);
        loader->OnNativeAdLoaded.Raise(ad);
        loader->OnNativeAdImpression.Raise();
        const AdNetworkSettings& settings = AdSdk::Settings();
        ad->OnPaidEvent.Raise(AdValue{settings.paidValueMicros, settings.currencyCode});
    });
}

void NativeAdLoader::Click() {
    OnNativeAdClicked.Raise();
    OnNativeAdOpening.Raise();
}

}  // namespace engine
