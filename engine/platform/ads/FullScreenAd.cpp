#include "engine/platform/ads/FullScreenAd.h"

#include <utility>

namespace engine {

void FullScreenAd::Load(FullScreenAdKind kind, const std::string& unitId, LoadCallback callback) {
    std::optional<AdError> error = AdSdk::DecideLoad(unitId);
    AdSdk::After(AdSdk::Settings().loadLatencySeconds,
                 [kind, unitId, error = std::move(error), callback = std::move(callback)] {
                     if (error) {
                         callback(nullptr, error);
                     } else {
                         callback(std::make_shared<FullScreenAd>(kind, unitId), std::nullopt);
                     }
                 });
}

void FullScreenAd::Show(std::function<void()> onUserEarnedReward) {
    const AdNetworkSettings& settings = AdSdk::Settings();
    if (!CanShowAd() || settings.failToPresent) {
        const AdError error{CanShowAd() ? "the ad failed to present" : "the ad is spent or destroyed"};
        shown_ = true;
        std::weak_ptr<FullScreenAd> self = weak_from_this();
        AdSdk::After(0.0, [self, error] {
            if (auto ad = self.lock()) {
                ad->OnAdFullScreenContentFailed.Raise(error);
            }
        });
        return;
    }
    shown_ = true;
    std::weak_ptr<FullScreenAd> self = weak_from_this();
    presentation_ = std::make_shared<AdPresentation>(
        kind_, settings.adSeconds, [self, reward = std::move(onUserEarnedReward)](bool watchedToEnd) {
            if (auto ad = self.lock()) {
                ad->Finish(watchedToEnd, reward);
            }
        });
    OnAdPaid.Raise(AdValue{settings.paidValueMicros, settings.currencyCode});
    if (FullScreenAdPresenter* presenter = AdSdk::Presenter()) {
        presenter->Present(presentation_);
    } else {
        presentation_->Close(!settings.closeEarly);
    }
}

void FullScreenAd::Destroy() {
    destroyed_ = true;
    if (presentation_) {
        presentation_->Close(false);
    }
}

void FullScreenAd::Finish(bool watchedToEnd, std::function<void()> onUserEarnedReward) {
    // The ad may be dropped by a handler below; keep it whole until the events are out.
    const std::shared_ptr<FullScreenAd> keep = shared_from_this();
    if (watchedToEnd && kind_ == FullScreenAdKind::Rewarded && onUserEarnedReward) {
        onUserEarnedReward();
    }
    OnAdFullScreenContentClosed.Raise();
}

}  // namespace engine
