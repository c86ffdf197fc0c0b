#pragma once

// The window's full-screen ad: a canvas over everything with the ad's countdown and a close
// button. Watched to the end it closes by itself as watched; the close button before then leaves
// the ad early. Without it the network ends ads at once, as its settings say.

#include <memory>

#include "engine/core/Component.h"
#include "engine/platform/ads/FullScreenAdPresenter.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class AdScreen : public engine::Component, public engine::FullScreenAdPresenter {
public:
    // Above every screen and tutorial layer.
    static constexpr int kSortingOrder = 30000;

    // Builds the screen on a new object that survives scene loads and makes it the network's presenter.
    static AdScreen* Create();

    void OnDestroy() override;
    void Update() override;

    void Present(std::shared_ptr<engine::AdPresentation> presentation) override;

    bool Showing() const { return presentation_ != nullptr; }
    engine::Button& CloseButton() const { return *closeButton_; }
    const engine::Text& Countdown() const { return *countdown_; }

private:
    void Finish(bool watchedToEnd);
    void ShowCountdown();

    std::shared_ptr<engine::AdPresentation> presentation_;
    engine::GameObject* panel_ = nullptr;
    engine::Text* title_ = nullptr;
    engine::Text* countdown_ = nullptr;
    engine::Button* closeButton_ = nullptr;
    double remaining_ = 0.0;
};
