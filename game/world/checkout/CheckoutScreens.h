#pragma once

#include <functional>

#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "game/framework/statics/StaticSlot.h"

class ICheckoutCounter;

// The checkout's screens, answered by the interface the game installs at start-up: the counter
// overlay while the player works a counter, and the cash and card screens of a customer's payment.
class CheckoutScreens {
public:
    CheckoutScreens() = delete;

    // Opens the counter overlay for the mounted counter.
    static constinit inline framework::StaticSlot<void (*)(ICheckoutCounter& counter)> counterOverlay;
    // Called once, in the step that puts the bill into Cash, so the sale is recorded with the credit.
    using OnCredited = std::function<void()>;
    // The whole screen half of a cash payment: the change screen of the register, the overlay hidden,
    // the cash screen until the change is handed back and the bill credited, the overlay back.
    static constinit inline framework::StaticSlot<engine::Task<void> (*)(float givenCash, float amount,
                                                                         OnCredited onCredited)>
        cashPayment;
    // The same for a card: the card screen until the amount is typed and the bill credited.
    static constinit inline framework::StaticSlot<engine::Task<void> (*)(float amount, OnCredited onCredited)>
        cardPayment;

    // False, with the reason logged, while no interface answers.
    static bool ShowCounterOverlay(ICheckoutCounter& counter) {
        if (auto* show = counterOverlay.Get()) {
            show(counter);
            return true;
        }
        engine::Log::Warning("CheckoutScreens: no counter overlay to open");
        return false;
    }
};
