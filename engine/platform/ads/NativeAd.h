#pragma once

// A native ad of the stand-in network: texts and images the game lays out itself, and a
// call-to-action element it registers as clickable.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/platform/ads/AdEvent.h"
#include "engine/platform/ads/AdSdk.h"

namespace engine {

// A stand-in texture: a plain colour with a size, which the game paints into its image parts.
struct NativeAdTexture {
    Color color;
    int width = 64;
    int height = 64;
};

class NativeAd {
public:
    NativeAd(std::string unitId, int serial);

    const std::string& GetHeadlineText() const { return headline_; }
    const std::string& GetBodyText() const { return body_; }
    const std::string& GetAdvertiserText() const { return advertiser_; }
    const std::string& GetCallToActionText() const { return callToAction_; }
    std::optional<NativeAdTexture> GetIconTexture() const { return icon_; }
    const std::vector<NativeAdTexture>& GetImageTextures() const { return images_; }
    std::optional<NativeAdTexture> GetAdChoicesLogoTexture() const { return adChoices_; }

    // False once the ad is destroyed or without an element.
    bool RegisterCallToActionGameObject(const void* element);
    const void* CallToActionElement() const { return callToActionElement_; }
    void Destroy() { destroyed_ = true; }
    bool IsDestroyed() const { return destroyed_; }

    AdEvent<const AdValue&> OnPaidEvent;

private:
    std::string headline_;
    std::string body_;
    std::string advertiser_;
    std::string callToAction_;
    std::optional<NativeAdTexture> icon_;
    std::vector<NativeAdTexture> images_;
    std::optional<NativeAdTexture> adChoices_;
    const void* callToActionElement_ = nullptr;
    bool destroyed_ = false;
};

// Loads native ads for one unit id; each load answers with the loaded or the load-failed event.
class NativeAdLoader : public std::enable_shared_from_this<NativeAdLoader> {
public:
    explicit NativeAdLoader(std::string unitId) : unitId_(std::move(unitId)) {}

    void LoadAd();
    // What a tap on a registered call-to-action element does: the clicked and opening events.
    void Click();

    const std::string& UnitId() const { return unitId_; }

    AdEvent<std::shared_ptr<NativeAd>> OnNativeAdLoaded;
    AdEvent<const AdError&> OnAdFailedToLoad;
    AdEvent<> OnNativeAdClicked;
    AdEvent<> OnNativeAdImpression;
    AdEvent<> OnNativeAdOpening;
    AdEvent<> OnNativeAdClosed;

private:
    std::string unitId_;
    int serial_ = 0;
};

}  // namespace engine
