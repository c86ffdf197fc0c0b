#pragma once

// What the two top-up screens share: a paid offer, a watched-ad offer and the close button. A top-up
// leaves the screen open; closing it is the player's choice.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/framework/uimanager/IPopup.h"
#include "game/ui/toast/EffectFlyType.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class SupplyPopUp : public engine::Component, public Vantor::UIManager::Runtime::IPopup {
public:
    static constexpr const char* kClickSound = "sfx_ui_click";
    static constexpr const char* kNoAds = "No Ads available!";

    engine::Ref<engine::Button> closeBtn;
    // The paid offer (diamonds for energy, or the diamond pack).
    engine::Ref<engine::GameObject> diamondOffer;
    engine::Ref<engine::Text> diamondValueText;
    engine::Ref<engine::Text> diamondCostText;
    engine::Ref<engine::Button> buyWithDiamondBtn;
    engine::Ref<engine::Text> adsValueText;
    engine::Ref<engine::Button> buyWithAdsBtn;

    // Derived screens that override this call it first.
    void Awake() override;

protected:
    virtual void OnBuyWithDiamond() = 0;
    // Adds the watched ad's reward; callable after the screen is gone.
    virtual std::function<void()> AdsReward() const = 0;
    virtual EffectFlyType FlyType() const = 0;

private:
    void OnBuyWithAds();
    void OnClose();
};
