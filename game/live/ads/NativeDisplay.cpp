/*
 * Connects a native ad unit to one display. Awake resolves the unit, OnEnable subscribes to it,
 * and each delivered ad is painted before the root is shown. OnDisable unsubscribes and asks for a
 * fresh ad. Later uses of the unit go through Unit(), which checks that it is still registered;
 * the banner variant adds a timed reload after each render.
 */
#include "game/live/ads/NativeDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/live/ads/AdNetworkManager.h"
#include "game/live/ads/AdNetworkNative.h"
#include "game/live/ads/Ads.h"
#include "game/live/ads/NativeAdsExtensions.h"

void NativeDisplay::Awake() {
    // Get throws std::out_of_range when the key has no unit, so the unit must be registered before
    // this wakes.
    m_ad_network_native = &Ads<AdNetworkNative>::Get(m_key);
}

AdNetworkNative* NativeDisplay::Unit() const {
    AdNetworkNative* unit = nullptr;
    // The stored pointer is only compared, never dereferenced: it may dangle once the unit is
    // removed. A different unit that has since taken the same key also gives nullptr.
    return Ads<AdNetworkNative>::TryGet(m_key, unit) && unit == m_ad_network_native ? unit : nullptr;
}

void NativeDisplay::OnEnable() {
    if (parts_.root) {
        // Hidden before subscribing, so a render that follows the subscription is not undone here.
        parts_.root->SetActive(false);
    }
    if (AdNetworkNative* unit = Unit()) {
        listenerId_ = unit->RegisterEvent(
            [this](std::shared_ptr<engine::NativeAd> ad) { OnNativeAdsRenderCallback(ad); });
    }
}

void NativeDisplay::OnDisable() {
    AdNetworkNative* unit = Unit();
    if (!unit) {
        return;
    }
    // Unsubscribing comes first so that the fresh ad is not rendered into a display being
    // disabled.
    unit->UnRegisterEvent(listenerId_);
    unit->ForceLoadImmediately();
}

void NativeDisplay::OnNativeAdsRenderCallback(std::shared_ptr<engine::NativeAd> native_ad) {
    if (!native_ad) {
        if (parts_.root) {
            parts_.root->SetActive(false);
        }
        return;
    }
    engine::Log::Info(std::string(AdNetworkManager::kLogTag) + "[native display][" + m_key + "] render");
    using namespace NativeAdsExtensions;
    RenderIcon(*native_ad, parts_.icon, m_fallback_color);
    RenderImage(*native_ad, parts_.image, m_fallback_color);
    RenderAdChoice(*native_ad, parts_.adsChoices, m_fallback_color);
    RenderCTAText(*native_ad, parts_.cta, m_key);
    RenderBodyText(*native_ad, parts_.body);
    RenderHeadLineText(*native_ad, parts_.headLine);
    RenderAdvertiserText(*native_ad, parts_.advertiser);
    // Shown last, once the parts hold the new ad's content.
    if (parts_.root) {
        parts_.root->SetActive(true);
    }
}

void NativeBannerDisplay::OnNativeAdsRenderCallback(std::shared_ptr<engine::NativeAd> native_ad) {
    NativeDisplay::OnNativeAdsRenderCallback(native_ad);
    // A null ad has only hidden the root, so no further load is scheduled.
    if (native_ad) {
        if (AdNetworkNative* unit = Unit()) {
            unit->LoadLazy(m_refresh_time);
        }
    }
}
