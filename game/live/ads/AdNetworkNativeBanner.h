#pragma once

// A banner made of the native ad of its key: its display shows once the unit holds an ad and the
// banner is wanted. Removing ads hides it and tells its listeners.

#include <map>
#include <string>

#include "game/live/ads/AdsState.h"
#include "game/live/ads/IBanner.h"
#include "game/live/ads/MonoAds.h"

class AdNetworkNativeBanner : public MonoAds<AdNetworkNativeBanner, IBanner> {
public:
    static inline const AdsConfigsAttribute kAdsConfigs{"native-banner"};

    AdNetworkNativeBanner(std::string key, engine::GameObject* nativeDisplay, bool active = false)
        : MonoAds(std::move(key)), m_native_display(nativeDisplay), m_active(active) {}

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void Update() override;

    ListenerId RegisterEvent(Listener on_update) override;
    void UnRegisterEvent(ListenerId id) override;
    void Active(bool active) override;

    bool Waiting() const { return waiting_; }

private:
    bool UnitHoldsAd() const;
    void Tell(bool visible);
    void SetDisplay(bool shown);

    engine::GameObject* m_native_display;
    bool m_active;
    std::map<ListenerId, Listener> m_on_update;
    ListenerId nextListener_ = 1;
    int handlerId_ = 0;
    bool waiting_ = false;
};
