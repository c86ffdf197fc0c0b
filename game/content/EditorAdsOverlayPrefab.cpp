#include "game/content/EditorAdsOverlayPrefab.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/TemplateUi.h"
#include "game/framework/services/ads/EditorBanner.h"
#include "game/framework/services/ads/EditorInterstitial.h"
#include "game/framework/services/ads/EditorRewardedVideo.h"

namespace {

using engine::GameObject;
using TemplateUi::Rect;
using TemplateUi::Rgb;
using TemplateUi::Stretched;

constexpr glm::vec2 kCard{960.f, 520.f};
constexpr float kHeader = 112.f;
constexpr glm::vec2 kButton{320.f, 104.f};

// A dim backdrop and a white card with a header band and a line of text; returns the card.
GameObject& Card(GameObject& root, const std::string& title, const std::string& body) {
    auto* backdrop = GameObject::Create("Backdrop", &root.GetTransform());
    Stretched(*backdrop);
    backdrop->AddComponent<engine::Image>()->SetColor(Rgb(0x000000, 0.6f));

    auto* card = GameObject::Create("Card", &root.GetTransform());
    Rect(*card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, kCard);
    auto* cardImage = card->AddComponent<engine::Image>();
    cardImage->SetColor(Rgb(0xFFFFFF));
    cardImage->SetCornerRadius(24.f);

    auto* header = GameObject::Create("Header", &card->GetTransform());
    Rect(*header, {0.5f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {kCard.x, kHeader});
    auto* band = header->AddComponent<engine::Image>();
    band->SetColor(Rgb(0x2F6FDB));
    band->SetCornerRadius(24.f);
    auto* titleText = GameObject::Create("Title", &header->GetTransform());
    Stretched(*titleText);
    TemplateUi::FillText(*titleText, title, 44.f, Rgb(0xFFFFFF))->SetBold(true);

    auto* bodyText = GameObject::Create("Body", &card->GetTransform());
    Rect(*bodyText, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 40.f}, {kCard.x - 48.f, 120.f});
    TemplateUi::FillText(*bodyText, body, 36.f, Rgb(0x1F2A44));
    return *card;
}

template <class Service>
GameObject* FullScreen(engine::Transform* parent, const engine::Prefab& self, const std::string& title) {
    engine::Canvas* canvas =
        TemplateUi::ScreenCanvas(engine::TypeName<Service>(), parent, EditorAdsOverlayPrefab::kSortingOrder);
    GameObject& root = canvas->GetGameObject();
    auto* service = root.AddComponent<Service>(self);
    GameObject& card = Card(root, title, "An editor stand-in for an ad: answer it with a button.");
    auto place = [&](engine::Button* button, float x) {
        Rect(button->GetGameObject(), {0.5f, 0.f}, {0.5f, 0.f}, {x, 48.f}, kButton);
    };
    engine::Button* succeed = TemplateUi::CaptionButton(card.GetTransform(), EditorAdsOverlayNames::Succeed,
                                                        "Succeed", Rgb(0x2BA24C), Rgb(0xFFFFFF));
    place(succeed, -(kButton.x / 2.f + 16.f));
    succeed->onClick.AddListener([service] { service->Succeed(); });
    engine::Button* failed = TemplateUi::CaptionButton(card.GetTransform(), EditorAdsOverlayNames::Failed,
                                                       "Failed", Rgb(0xE04848), Rgb(0xFFFFFF));
    place(failed, kButton.x / 2.f + 16.f);
    failed->onClick.AddListener([service] { service->Failed(); });
    return &root;
}

}  // namespace

namespace EditorAdsOverlayPrefab {

const engine::Prefab& Interstitial() {
    static const engine::Prefab prefab("EditorInterstitial", [](engine::Transform* parent) {
        return FullScreen<Vantor::Dravo::Runtime::Ads::EditorInterstitial>(parent, Interstitial(),
                                                                           "Interstitial (editor)");
    });
    return prefab;
}

const engine::Prefab& RewardedVideo() {
    static const engine::Prefab prefab("EditorRewardedVideo", [](engine::Transform* parent) {
        return FullScreen<Vantor::Dravo::Runtime::Ads::EditorRewardedVideo>(parent, RewardedVideo(),
                                                                            "Rewarded video (editor)");
    });
    return prefab;
}

const engine::Prefab& Banner() {
    static const engine::Prefab prefab("EditorBanner", [](engine::Transform* parent) {
        engine::Canvas* canvas = TemplateUi::ScreenCanvas("EditorBanner", parent, kSortingOrder);
        GameObject& root = canvas->GetGameObject();
        root.AddComponent<Vantor::Dravo::Runtime::Ads::EditorBanner>(Banner());
        auto* strip = GameObject::Create("Strip", &root.GetTransform());
        auto* rect = Rect(*strip, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 0.f}, {0.f, 120.f});
        rect->SetAnchors({0.f, 0.f}, {1.f, 0.f});
        strip->AddComponent<engine::Image>()->SetColor(Rgb(0x1F2A44));
        auto* label = GameObject::Create("Label", &strip->GetTransform());
        Stretched(*label);
        TemplateUi::FillText(*label, "Banner (editor)", 36.f, Rgb(0xFFFFFF));
        return &root;
    });
    return prefab;
}

}  // namespace EditorAdsOverlayPrefab
