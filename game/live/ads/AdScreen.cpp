/*
 * Builds the full-screen ad overlay in code and runs one presentation at a time on it. Create
 * makes the objects, hides the panel and registers the screen as presenter; Present takes a
 * presentation and shows the panel; Update counts remaining_ down. The countdown's end and the
 * close button both go through Finish, which reports whether the ad was watched to its end. A
 * non-null presentation_ means an ad is on screen.
 */
#include "game/live/ads/AdScreen.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/ads/AdSdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

engine::RectTransform* Rect(const std::string& name, engine::Transform& parent) {
    return engine::GameObject::Create(name, &parent)->AddComponent<engine::RectTransform>();
}

engine::Text* Label(const std::string& name, engine::Transform& parent, float size, const glm::vec2& anchor) {
    engine::RectTransform* rect = Rect(name, parent);
    rect->SetAnchors(anchor, anchor);
    rect->SetSizeDelta({900.f, 80.f});
    auto* text = rect->GetGameObject().AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    return text;
}

const char* KindName(engine::FullScreenAdKind kind) {
    switch (kind) {
        case engine::FullScreenAdKind::Interstitial:
            return "Advertisement";
        case engine::FullScreenAdKind::Rewarded:
            return "Rewarded advertisement";
        case engine::FullScreenAdKind::AppOpen:
            return "Welcome back: advertisement";
    }
    return "Advertisement";
}

}  // namespace

AdScreen* AdScreen::Create() {
    engine::GameObject* root = engine::GameObject::Create("AdScreen");
    engine::Object::DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(kSortingOrder);
    auto* screen = root->AddComponent<AdScreen>();

    engine::RectTransform* panel = Rect("Panel", root->GetTransform());
    // Anchors at opposite corners with a zero size delta stretch the panel over its whole parent.
    panel->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    panel->SetSizeDelta({0.f, 0.f});
    panel->GetGameObject().AddComponent<engine::Image>()->SetColor({0.08f, 0.09f, 0.12f, 0.97f});
    screen->panel_ = &panel->GetGameObject();
    screen->title_ = Label("Title", panel->GetTransform(), 48.f, {0.5f, 0.6f});
    screen->countdown_ = Label("Countdown", panel->GetTransform(), 32.f, {0.5f, 0.45f});

    engine::RectTransform* close = Rect("Close", panel->GetTransform());
    close->SetAnchors({1.f, 1.f}, {1.f, 1.f});
    // With anchor and pivot both in the top right corner, the offset leaves a gap of 24 units to
    // the top and right edges.
    close->SetPivot({1.f, 1.f});
    close->SetAnchoredPosition({-24.f, -24.f});
    close->SetSizeDelta({72.f, 72.f});
    close->GetGameObject().AddComponent<engine::Image>()->SetColor({0.9f, 0.9f, 0.9f, 1.f});
    screen->closeButton_ = close->GetGameObject().AddComponent<engine::Button>();
    Label("X", close->GetTransform(), 40.f, {0.5f, 0.5f})->SetColor({0.1f, 0.1f, 0.1f, 1.f});
    // The raw pointer holds because the button sits below the object that carries the screen.
    screen->closeButton_->onClick.AddListener([screen] { screen->Finish(false); });

    screen->panel_->SetActive(false);
    engine::AdSdk::SetPresenter(screen);
    return screen;
}

void AdScreen::OnDestroy() {
    // Another screen may have become presenter since, and its registration must stay.
    if (engine::AdSdk::Presenter() == this) {
        engine::AdSdk::SetPresenter(nullptr);
    }
    if (presentation_) {
        presentation_->Close(false);
    }
}

void AdScreen::Present(std::shared_ptr<engine::AdPresentation> presentation) {
    if (presentation_) {
        // One ad at a time: the one on screen is left early for the new one.
        Finish(false);
    }
    presentation_ = std::move(presentation);
    remaining_ = presentation_->Seconds();
    title_->SetText(KindName(presentation_->Kind()));
    ShowCountdown();
    panel_->SetActive(true);
}

void AdScreen::Update() {
    if (!presentation_) {
        return;
    }
    // Ads run in real time, whatever the game's time scale.
    remaining_ -= engine::Time::UnscaledDeltaTime();
    // Tested before the label is refreshed, so a finished ad is closed as watched and no zero or
    // negative count is drawn here.
    if (remaining_ <= 0.0) {
        Finish(true);
        return;
    }
    ShowCountdown();
}

void AdScreen::ShowCountdown() {
    // Rounds up: 4.2 seconds left reads 5, and the last fraction of a second still reads 1.
    const int seconds = static_cast<int>(std::ceil(remaining_));
    const bool rewarded = presentation_->Kind() == engine::FullScreenAdKind::Rewarded;
    countdown_->SetText((rewarded ? "Reward in " : "Ends in ") + std::to_string(seconds) + " s");
}

void AdScreen::Finish(bool watchedToEnd) {
    // With no ad up there is nothing to end, so a repeated call does nothing.
    if (!presentation_) {
        return;
    }
    panel_->SetActive(false);
    // Moved out and cleared before Close, whose handlers may present another ad; clearing
    // afterwards would drop that one.
    std::shared_ptr<engine::AdPresentation> presentation = std::move(presentation_);
    presentation_.reset();
    presentation->Close(watchedToEnd);
}
