#pragma once

// The store's checkout counters, in scene order: which counter a customer goes to and how many
// customers their queues hold.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/world/checkout/ICheckoutCounter.h"
#include "game/world/spawner/ICheckoutZone.h"

class CheckoutZone : public engine::Component, public ICheckoutZone {
public:
    std::vector<engine::Ref<ICheckoutCounter>> CheckoutCounters;

    int TotalSlot() const override;
    bool AnyCounterActiveByPlayer() const override;
    bool CanReceiveCustomer() const override;
    // The last counter in order with room, so later counters fill first.
    bool TryGetCheckoutCounter(ICheckoutCounter*& counter) const override;
    bool GoodOnCheckOutZone(int& amount) const override;
    // The running profit of all counters.
    float LastProfit() const;
    // The first counter in order with room; nullptr when none has any.
    ICheckoutCounter* GetAvailableCheckoutCounter() const;
};
