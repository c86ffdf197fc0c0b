#pragma once

// The cash or card a customer holds out at the counter: a tap on it puts it back to its pool, which
// tells the customer the player has taken the payment.

#include "engine/core/Component.h"

class InGamePointerControl;

class PaymentModel final : public engine::Component {
public:
    // Taken anew each time the prop is switched on; the tap catcher outlives the props.
    InGamePointerControl* pointerControl = nullptr;

    void OnEnable() override;
    void Update() override;
};
