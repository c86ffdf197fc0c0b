#pragma once

// A banner unit of the ad network: one banner view from initialisation until ads are switched off,
// retried every 3 s on failure, shown or hidden as wanted, telling its listeners what is visible.

#include <map>
#include <memory>
#include <string>

#include "engine/platform/ads/BannerView.h"
#include "game/live/ads/AdRetry.h"
#include "game/live/ads/AdsState.h"
#include "game/live/ads/IBanner.h"
#include "game/live/ads/MonoAds.h"

class AdNetworkBanner : public MonoAds<AdNetworkBanner, IBanner> {
public:
    static inline const AdsConfigsAttribute kAdsConfigs{"banner"};
    static constexpr double kRetrySeconds = 3.0;

    explicit AdNetworkBanner(std::string key, bool active = true,
                             engine::AdSize size = engine::AdSize::FullWidthAnchoredAdaptive(1280),
                             engine::AdPosition position = engine::AdPosition::Bottom);

    void Awake() override;
    void OnDestroy() override;
    // Draws the banner where it sits, under the canvas of its object, while a player would see it.
    void LateUpdate() override;

    ListenerId RegisterEvent(Listener on_update) override;
    void UnRegisterEvent(ListenerId id) override;
    void Active(bool active) override;

    // The view the network gave this banner, or nullptr.
    const engine::BannerView* View() const { return m_banner_view.get(); }
    // The drawn banner, or nullptr before the first view.
    const engine::GameObject* Drawing() const { return drawing_; }
    bool RetryPending() const { return retry_.Pending(); }
    // The banner's drawn height, in the units of its canvas.
    float Height() const { return static_cast<float>(size.height); }

private:
    void OnState(AdsState state);
    void Tell(bool visible);
    void BuildDrawing();

    bool m_active;
    engine::AdSize size;
    engine::AdPosition position;
    std::map<ListenerId, Listener> m_on_update;
    std::shared_ptr<engine::BannerView> m_banner_view;
    ListenerId nextListener_ = 1;
    int handlerId_ = 0;
    AdRetry retry_;
    engine::GameObject* drawing_ = nullptr;
};
