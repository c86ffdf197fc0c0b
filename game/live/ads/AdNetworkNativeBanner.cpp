/*
 * Shows or hides a native ad's display object and passes that visibility to registered listeners.
 * OnEnable and Active(true) arm waiting_ unless the state is Skip; Update then polls the key's
 * unit and, on the first frame it holds an ad, disarms the wait, shows the display and tells the
 * listeners. Active(false) and the Skip state disarm it and hide the display.
 */
#include "game/live/ads/AdNetworkNativeBanner.h"

#include "engine/core/GameObject.h"
#include "game/live/ads/AdNetworkManager.h"
#include "game/live/ads/AdNetworkNative.h"
#include "game/live/ads/Ads.h"

void AdNetworkNativeBanner::Awake() {
    MonoAds::Awake();
    handlerId_ = AdNetworkManager::RegisterEvent([this](AdsState state) {
        if (state == AdsState::Skip) {
            // The backdrop and the space kept for the banner go with the ads.
            waiting_ = false;
            SetDisplay(false);
            Tell(false);
        }
    });
}

void AdNetworkNativeBanner::OnDestroy() {
    AdNetworkManager::UnRegisterEvent(handlerId_);
    MonoAds::OnDestroy();
}

bool AdNetworkNativeBanner::UnitHoldsAd() const {
    AdNetworkNative* unit = nullptr;
    return Ads<AdNetworkNative>::TryGet(key, unit) && unit->Available();
}

void AdNetworkNativeBanner::SetDisplay(bool shown) {
    if (m_native_display) {
        m_native_display->SetActive(shown);
    }
}

void AdNetworkNativeBanner::Tell(bool visible) {
    // Iterates a copy, so a listener may register or unregister during the call without
    // invalidating the loop; one removed meanwhile is still called in this pass.
    const auto listeners = m_on_update;
    for (const auto& [id, listener] : listeners) {
        listener(visible);
    }
}

void AdNetworkNativeBanner::OnEnable() {
    SetDisplay(UnitHoldsAd() && m_active);
    waiting_ = m_active && AdNetworkManager::AdsStatus() != AdsState::Skip;
}

void AdNetworkNativeBanner::Update() {
    if (waiting_ && UnitHoldsAd()) {
        waiting_ = false;
        SetDisplay(true);
        Tell(true);
    }
}

IBanner::ListenerId AdNetworkNativeBanner::RegisterEvent(Listener on_update) {
    const ListenerId id = nextListener_++;
    m_on_update.emplace(id, on_update);
    // A new listener hears the present state at once and need not wait for the next change.
    on_update(UnitHoldsAd() && m_active);
    return id;
}

void AdNetworkNativeBanner::UnRegisterEvent(ListenerId id) {
    m_on_update.erase(id);
}

void AdNetworkNativeBanner::Active(bool active) {
    if (active == m_active) {
        return;
    }
    m_active = active;
    waiting_ = false;
    if (active) {
        waiting_ = AdNetworkManager::AdsStatus() != AdsState::Skip;
    } else {
        SetDisplay(false);
        Tell(false);
    }
}
