#pragma once

class ICheckoutCounter;

// The store's checkout counters as the store hub and its customers see them: how many customers
// their queues hold, which counter a customer goes to, and whether the player works one of them.
// Every call comes on the main thread.
class ICheckoutZone {
public:
    virtual ~ICheckoutZone() = default;

    // The queue places of all counters together.
    virtual int TotalSlot() const = 0;
    // Some counter is worked by the player (state ActiveByPlayer).
    virtual bool AnyCounterActiveByPlayer() const = 0;
    // Some counter has a free queue place.
    virtual bool CanReceiveCustomer() const = 0;
    // The last counter in order with a free queue place; false and nullptr when none has one.
    virtual bool TryGetCheckoutCounter(ICheckoutCounter*& counter) const = 0;
    // Goods lying on all counters; true when there are some.
    virtual bool GoodOnCheckOutZone(int& amount) const = 0;
};
