#pragma once

// An interstitial, rewarded or app-open ad of the stand-in network: loaded for a unit id, shown
// once through the presenter, then spent.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/ads/AdEvent.h"
#include "engine/platform/ads/AdSdk.h"
#include "engine/platform/ads/FullScreenAdPresenter.h"

namespace engine {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    // Exactly one of the ad and the error is set.
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

    FullScreenAd(FullScreenAdKind kind, std::string unitId) : kind_(kind), unitId_(std::move(unitId)) {}

    // Answers after the settings' latency on the main thread.
    static void Load(FullScreenAdKind kind, const std::string& unitId, LoadCallback callback);

    FullScreenAdKind Kind() const { return kind_; }
    const std::string& GetAdUnitID() const { return unitId_; }
    // Loaded, not shown yet and not destroyed.
    bool CanShowAd() const { return !shown_ && !destroyed_; }
    bool IsShowing() const { return presentation_ && !presentation_->Closed(); }
    // onUserEarnedReward runs when a rewarded ad is watched to its end, before the closed event.
    // An ad that cannot show raises the failed-to-present event instead.
    void Show(std::function<void()> onUserEarnedReward = {});
    // Takes a showing ad off screen as closed early.
    void Destroy();

    AdEvent<> OnAdFullScreenContentClosed;
    AdEvent<const AdError&> OnAdFullScreenContentFailed;
    AdEvent<const AdValue&> OnAdPaid;

private:
    void Finish(bool watchedToEnd, std::function<void()> onUserEarnedReward);

    FullScreenAdKind kind_;
    std::string unitId_;
    std::shared_ptr<AdPresentation> presentation_;
    bool shown_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
