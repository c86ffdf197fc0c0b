#pragma once

// The thin overlay while the player works a checkout counter: the leave-counter button, a hint
// hand while goods wait on a counter, and a warning when the store is not open.

#include <optional>

#include "engine/async/Task.h"
#include "engine/core/CancellationTokenSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/uimanager/IPopup.h"
#include "game/world/checkout/ICounterOverlay.h"

namespace engine {
class Button;
}  // namespace engine

class ICheckoutCounter;

class CashierMountingPopUp : public engine::Component,
                             public Vantor::UIManager::Runtime::IPopup,
                             public ICounterOverlay {
public:
    static constexpr float kHintPeriod = 6.f;
    static constexpr const char* kClickSound = "sfx_ui_click";
    static constexpr const char* kNotOpenYet = "You didn't open store yet!";
    static constexpr const char* kDayOver = "Day's over!";

    engine::Ref<engine::GameObject> pickUpHand;
    engine::Ref<engine::Button> leaveCounterBtn;
    // Whether the leave button is offered when the overlay opens; written by the tutorials.
    bool tutorialToggled = true;

    // Opens the scene's overlay for the counter the player has just mounted.
    static void Open(ICheckoutCounter& counter);

    // Hides the decoration-shop button.
    void PreSetUp();
    ICheckoutCounter* TargetCounter() const { return targetCounter; }
    void SetTargetCounter(ICheckoutCounter* counter) { targetCounter = counter; }
    bool CanClick() const { return canClick; }
    void TutToggleLeaveCounter(bool state) { tutorialToggled = state; }
    void TutEnableLeaveBtnManual();
    // Leaves as the button does, without an interstitial.
    void TutForceLeaveCounter();
    void OnClickLeaveCounterBtn();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Once per opening: the counter is released and the view handed back.
    bool LeaveCounter();
    void ShowStoreWarnings() const;
    engine::Task<void> HintLoop(engine::CancellationToken token);

    ICheckoutCounter* targetCounter = nullptr;
    std::optional<engine::CancellationTokenSource> hintSource;
    bool canClick = false;
};
