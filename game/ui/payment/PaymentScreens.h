#pragma once

// The screen half of a customer's payment at a counter the player works, and the steps the cash and
// card screens share: the counter overlay put away and brought back (it is reached by its popup key,
// so a scene without it only logs), the price marker and the run of the automatic payment.

#include <functional>

#include <glm/glm.hpp>

#include "engine/async/Task.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

class PaymentPopUpVisual;

class PaymentScreens {
public:
    using OnCredited = std::function<void()>;

    PaymentScreens() = delete;

    static constexpr const char* kClickSound = "sfx_ui_click";
    static constexpr const char* kWrongSound = "wrong_value";
    static constexpr const char* kCompleteSound = "cash_complete";
    static constexpr const char* kNoAds = "Ads not available.";
    static constexpr int kBoosterAutoCash = 10;

    // The change screen of the register, the overlay away, the cash screen until the change is
    // confirmed or paid automatically (the bill credited, then onCredited), the overlay back.
    // Without the cash screen it logs and ends with nothing credited.
    static engine::Task<void> RunCash(float givenCash, float amount, OnCredited onCredited);
    // The same with the card screen of the register and the keypad.
    static engine::Task<void> RunCard(float amount, OnCredited onCredited);

    // The overlay's hide or show, awaited; logs and ends at once when the scene has no overlay.
    static engine::Task<void> HideCounterOverlay();
    static engine::Task<void> ShowCounterOverlay();

    // The bill into Cash, then onCredited (emptied), the sound and the cash and experience flying
    // from `from`, a world position.
    static void Credit(float bill, OnCredited& onCredited, const glm::vec3& from);
    // "wrong_value" and the shop cat's reaction.
    static void WrongAmount();

    // A payment screen switched on: the docked column tucked away, and the automatic payment's
    // marker: the energy price, or the ad when energy is short.
    static void OnScreenEnabled(PaymentPopUpVisual* visual, engine::GameObject* energyMarker,
                                engine::GameObject* adsMarker);
    // Once `done`, a flag of the screen, reads true: the register idle, the screen slid out, the
    // overlay back. Ends early when the screen goes (the flag is read only while it lives).
    static engine::Task<void> FinishWhenDone(engine::Component& screen, const bool& done);
    // Takes the energy and pays at once, or, short of energy, pays after a watched rewarded ad (the
    // error toast "Ads not available." otherwise). `pay` runs only while `screen` lives.
    static void AutoPay(engine::Component& screen, std::function<void()> pay);
};
