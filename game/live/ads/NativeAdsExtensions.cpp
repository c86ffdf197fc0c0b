/*
 * Copies the assets of a native ad into interface parts, one function for each part. The three
 * image functions share Paint, which uses the fallback colour when the ad has no texture, and the
 * text functions copy strings as they are. The call to action also registers its game object with
 * the ad, which is why that function takes a mutable ad.
 */
#include "game/live/ads/NativeAdsExtensions.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/live/ads/AdNetworkManager.h"

namespace NativeAdsExtensions {

namespace {

// The stand-in's textures are plain colours: painting one is colouring the part with it.
bool Paint(engine::Image& part, const std::optional<engine::NativeAdTexture>& texture,
           const glm::vec4& fallback) {
    // The result tells the caller whether the ad supplied a texture; RenderIcon uses it to decide
    // visibility.
    if (texture) {
        part.SetColor({texture->color.r, texture->color.g, texture->color.b, texture->color.a});
        return true;
    }
    part.SetColor(fallback);
    return false;
}

}  // namespace

// An icon without a texture is hidden, and a later ad that has one turns it on again. The other
// image parts keep their active state and show the fallback colour.
void RenderIcon(const engine::NativeAd& ad, engine::Image* part, const glm::vec4& fallback) {
    if (part) {
        part->GetGameObject().SetActive(Paint(*part, ad.GetIconTexture(), fallback));
    }
}

void RenderImage(const engine::NativeAd& ad, engine::Image* part, const glm::vec4& fallback) {
    if (part) {
        // Only the first image is used; an empty list becomes nullopt, since front() on it would
        // be undefined.
        const auto& images = ad.GetImageTextures();
        Paint(*part, images.empty() ? std::nullopt : std::optional(images.front()), fallback);
    }
}

void RenderAdChoice(const engine::NativeAd& ad, engine::Image* part, const glm::vec4& fallback) {
    if (part) {
        Paint(*part, ad.GetAdChoicesLogoTexture(), fallback);
    }
}

void RenderHeadLineText(const engine::NativeAd& ad, engine::Text* part) {
    if (part) {
        part->SetText(ad.GetHeadlineText());
    }
}

void RenderBodyText(const engine::NativeAd& ad, engine::Text* part) {
    if (part) {
        part->SetText(ad.GetBodyText());
    }
}

void RenderAdvertiserText(const engine::NativeAd& ad, engine::Text* part) {
    if (part) {
        part->SetText(ad.GetAdvertiserText());
    }
}

void RenderCTAText(engine::NativeAd& ad, engine::Text* part, const std::string& key) {
    if (!part) {
        return;
    }
    const std::string& text = ad.GetCallToActionText();
    part->SetText(text);
    // An empty text still replaces the previous ad's label, but the part is not registered for
    // this ad.
    if (text.empty()) {
        return;
    }
    // A refused registration is only logged; the label stays as set.
    const bool registered = ad.RegisterCallToActionGameObject(&part->GetGameObject());
    engine::Log::Info(std::string(AdNetworkManager::kLogTag) + "[native][" + key +
                      "] render cta text : " + (registered ? "True" : "False"));
}

}  // namespace NativeAdsExtensions
