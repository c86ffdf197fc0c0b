/*
 * Builds the game's ad units in code and wires the native ones to the objects that draw them.
 * BuildAdUnits makes two root canvases, one for the banner and the units without a visual here,
 * the other above it for the native interstitial. A native ad takes three pieces joined by one
 * unit key: an AdNetworkNative loader, a display component holding the ad's parts, and a unit that
 * is handed the display object. The loaders have to exist before the displays, so the order of
 * calls in BuildAdUnits matters.
 */
#include "game/content/AdUnitsPrefab.h"

#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/TemplateUi.h"
#include "game/live/ads/AdNetworkBanner.h"
#include "game/live/ads/AdNetworkInters.h"
#include "game/live/ads/AdNetworkNative.h"
#include "game/live/ads/AdNetworkNativeBanner.h"
#include "game/live/ads/AdNetworkNativeInters.h"
#include "game/live/ads/AdNetworkRewarded.h"
#include "game/live/ads/NativeDisplay.h"

namespace {

using engine::GameObject;
using TemplateUi::Rgb;

// Like the phone's own ad views: over every screen of the game, under the full-screen ad.
constexpr int kBannerOrder = 29000;
// Higher than kBannerOrder, so the native interstitial covers the banner and the native strip.
constexpr int kNativeIntersOrder = 29500;
// Handed to the native banner's display as its refresh interval.
constexpr double kNativeBannerRefreshSeconds = 30.0;

// Position and size delta are both relative to the anchors. When the two anchors are the same
// point, as for Label and Picture, the size delta is the plain size in canvas units.
engine::RectTransform* Rect(const std::string& name, engine::Transform& parent, const glm::vec2& anchorMin,
                            const glm::vec2& anchorMax, const glm::vec2& position, const glm::vec2& size) {
    auto* rect = GameObject::Create(name, &parent)->AddComponent<engine::RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

// The text itself is left unset; these labels are filled in at run time from the loaded ad or the
// countdown.
engine::Text* Label(const std::string& name, engine::Transform& parent, const glm::vec2& anchor,
                    const glm::vec2& position, const glm::vec2& size, float fontSize, unsigned colour) {
    auto* text =
        Rect(name, parent, anchor, anchor, position, size)->GetGameObject().AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(Rgb(colour));
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    return text;
}

engine::Image* Picture(const std::string& name, engine::Transform& parent, const glm::vec2& anchor,
                       const glm::vec2& position, const glm::vec2& size) {
    return Rect(name, parent, anchor, anchor, position, size)->GetGameObject().AddComponent<engine::Image>();
}

// A unit on an object of its own under `parent` that fills it, so a banner draws at its bottom.
template <class T, class... Args>
T* Unit(const char* name, engine::Transform& parent, Args&&... args) {
    // The object is stretched before the component is added, so the unit already has its full area
    // when it starts.
    auto* object = GameObject::Create(name, &parent);
    TemplateUi::Stretched(*object);
    return object->AddComponent<T>(std::forward<Args>(args)...);
}

// The full-screen native interstitial: the ad's parts, hidden until rendered, and the close button
// whose label counts down to "Skip ads".
void BuildNativeInters(engine::Transform& canvas) {
    auto* display = GameObject::Create(AdUnitsNames::NativeIntersDisplay, &canvas);
    TemplateUi::Stretched(*display);
    // Inactive before its parts are made, so nothing of it wakes up shown.
    display->SetActive(false);
    // A nearly opaque backdrop behind the whole ad, on the display object itself, so it comes and
    // goes with the display.
    display->AddComponent<engine::Image>()->SetColor(Rgb(0x101521, 0.97f));
    engine::Transform& panel = display->GetTransform();

    // The ad's parts hang under a child of their own, which NativeDisplay gets as its root.
    // Backdrop and close button stay outside it and so do not depend on the state of that child.
    auto* root = GameObject::Create("Content", &panel);
    TemplateUi::Stretched(*root);
    engine::Transform& content = root->GetTransform();
    NativeDisplayParts parts;
    parts.root = root;
    parts.icon = Picture("Icon", content, {0.5f, 0.8f}, {-420.f, 0.f}, {120.f, 120.f});
    parts.headLine = Label("HeadLine", content, {0.5f, 0.8f}, {80.f, 20.f}, {820.f, 64.f}, 44.f, 0xFFFFFF);
    parts.advertiser =
        Label("Advertiser", content, {0.5f, 0.8f}, {80.f, -36.f}, {820.f, 40.f}, 26.f, 0xB8C2D6);
    parts.image = Picture("Image", content, {0.5f, 0.5f}, {0.f, 20.f}, {960.f, 400.f});
    parts.body = Label("Body", content, {0.5f, 0.5f}, {0.f, -240.f}, {960.f, 60.f}, 28.f, 0xE0E6F0);
    parts.adsChoices = Picture("AdChoices", content, {0.f, 1.f}, {40.f, -40.f}, {40.f, 40.f});
    auto* cta = Rect("CallToAction", content, {0.5f, 0.2f}, {0.5f, 0.2f}, {0.f, 0.f}, {420.f, 96.f});
    cta->GetGameObject().AddComponent<engine::Image>()->SetColor(Rgb(0x2F9E5B));
    parts.cta = Label("Label", cta->GetTransform(), {0.5f, 0.5f}, {0.f, 0.f}, {420.f, 96.f}, 36.f, 0xFFFFFF);
    // Added last because it takes the finished parts. Its key must match the loader's in
    // BuildAdUnits, or the display would look for another ad.
    display->AddComponent<NativeDisplay>(AdUnitsNames::NativeInters, parts);

    // A child of the panel and not of the content, pinned to the top right corner.
    auto* close = Rect("Close", panel, {1.f, 1.f}, {1.f, 1.f}, {-200.f, -60.f}, {360.f, 72.f});
    close->GetGameObject().AddComponent<engine::Image>()->SetColor(Rgb(0x3A4458));
    auto* button = close->GetGameObject().AddComponent<engine::Button>();
    auto* label =
        Label("Label", close->GetTransform(), {0.5f, 0.5f}, {0.f, 0.f}, {360.f, 72.f}, 28.f, 0xFFFFFF);
    // The unit sits on the canvas beside the display, not under it, so it stays active while the
    // display is hidden.
    Unit<AdNetworkNativeInters>("NativeInters", canvas, AdUnitsNames::NativeInters, display, button, label);
}

// The native banner's strip above the banner; shown only once something makes the unit active.
void BuildNativeBanner(engine::Transform& canvas) {
    auto* display = GameObject::Create("NativeBannerDisplay", &canvas);
    auto* rect = display->AddComponent<engine::RectTransform>();
    // Anchored across the bottom edge with a bottom pivot: the zero width delta gives the full
    // canvas width, and the strip covers heights 90 to 210, leaving the lowest 90 units to the
    // banner.
    rect->SetAnchors({0.f, 0.f}, {1.f, 0.f});
    rect->SetPivot({0.5f, 0.f});
    rect->SetAnchoredPosition({0.f, 90.f});
    rect->SetSizeDelta({0.f, 120.f});
    display->SetActive(false);
    display->AddComponent<engine::Image>()->SetColor(Rgb(0xF4F1E6));
    auto* root = GameObject::Create("Content", &display->GetTransform());
    TemplateUi::Stretched(*root);
    NativeDisplayParts parts;
    parts.root = root;
    parts.icon = Picture("Icon", root->GetTransform(), {0.f, 0.5f}, {70.f, 0.f}, {96.f, 96.f});
    parts.headLine =
        Label("HeadLine", root->GetTransform(), {0.5f, 0.5f}, {0.f, 18.f}, {900.f, 48.f}, 32.f, 0x202020);
    parts.body =
        Label("Body", root->GetTransform(), {0.5f, 0.5f}, {0.f, -26.f}, {900.f, 40.f}, 24.f, 0x404040);
    parts.cta = Label("CallToAction", root->GetTransform(), {1.f, 0.5f}, {-150.f, 0.f}, {240.f, 72.f}, 28.f,
                      0x2F6FDB);
    // Takes the refresh interval besides the parts; no image, advertiser or AdChoices part is set
    // for the strip.
    display->AddComponent<NativeBannerDisplay>(AdUnitsNames::NativeBanner, parts,
                                               kNativeBannerRefreshSeconds);
    // Like the interstitial's unit, this one is a sibling of its display and shares the key of the
    // loader.
    Unit<AdNetworkNativeBanner>("NativeBanner", canvas, AdUnitsNames::NativeBanner, display, false);
}

}  // namespace

// Call it once per scene: every call makes two new root canvases and a fresh set of units.
AdNetworkBanner* BuildAdUnits() {
    engine::Transform& banner =
        TemplateUi::ScreenCanvas(AdUnitsNames::Canvas, nullptr, kBannerOrder)->GetTransform();
    auto* bannerUnit = Unit<AdNetworkBanner>("Banner", banner, AdUnitsNames::Banner);
    Unit<AdNetworkInters>("Inters", banner, AdUnitsNames::Inters);
    Unit<AdNetworkRewarded>("Reward", banner, AdUnitsNames::Reward);
    // The loaders first: their displays find them when they wake.
    Unit<AdNetworkNative>("NativeIntersLoader", banner, AdUnitsNames::NativeInters);
    Unit<AdNetworkNative>("NativeBannerLoader", banner, AdUnitsNames::NativeBanner);
    BuildNativeBanner(banner);
    // On its own canvas because sorting order belongs to a canvas, and this ad must rise above the
    // one that holds the banner.
    BuildNativeInters(
        TemplateUi::ScreenCanvas("NativeIntersCanvas", nullptr, kNativeIntersOrder)->GetTransform());
    return bannerUnit;
}
