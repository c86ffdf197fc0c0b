#pragma once

// Lays the native ad of a key out in interface parts; hidden until an ad is rendered. Each time it
// is hidden again the unit fetches a fresh ad, so a display shown again shows an ad not seen yet.

#include <memory>
#include <string>

#include <glm/glm.hpp>
#include "engine/core/Component.h"

#include "engine/platform/ads/NativeAd.h"
#include "game/live/ads/AdsConfigsAttribute.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class AdNetworkNative;

// The parts of one display; any may be missing.
struct NativeDisplayParts {
    engine::GameObject* root = nullptr;
    engine::Image* adsChoices = nullptr;
    engine::Image* icon = nullptr;
    engine::Image* image = nullptr;
    engine::Text* cta = nullptr;
    engine::Text* headLine = nullptr;
    engine::Text* advertiser = nullptr;
    engine::Text* body = nullptr;
};

class NativeDisplay : public engine::Component {
public:
    static inline const AdsConfigsAttribute kAdsConfigs{"native"};

    NativeDisplay(std::string key, NativeDisplayParts parts,
                  glm::vec4 fallbackColor = {0.3f, 0.3f, 0.3f, 1.f})
        : m_key(std::move(key)), parts_(parts), m_fallback_color(fallbackColor) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // nullptr: ads were removed, so what was rendered goes.
    virtual void OnNativeAdsRenderCallback(std::shared_ptr<engine::NativeAd> native_ad);

protected:
    AdNetworkNative* Unit() const;

    std::string m_key;

private:
    NativeDisplayParts parts_;
    glm::vec4 m_fallback_color;
    AdNetworkNative* m_ad_network_native = nullptr;
    int listenerId_ = 0;
};

// A display that has its unit load the next ad a set time after each render.
class NativeBannerDisplay : public NativeDisplay {
public:
    NativeBannerDisplay(std::string key, NativeDisplayParts parts, double refreshTime)
        : NativeDisplay(std::move(key), parts), m_refresh_time(refreshTime) {}

    void OnNativeAdsRenderCallback(std::shared_ptr<engine::NativeAd> native_ad) override;

private:
    double m_refresh_time;
};
