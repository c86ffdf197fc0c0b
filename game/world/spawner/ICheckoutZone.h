#pragma once

// What the store hub asks of the store's checkout counters: how many customers their queues hold
// and whether the player works one of them. Every call comes on the main thread.
class ICheckoutZone {
public:
    virtual ~ICheckoutZone() = default;

    // The queue places of all counters together.
    virtual int TotalSlot() const = 0;
    // Some counter is worked by the player (state ActiveByPlayer).
    virtual bool AnyCounterActiveByPlayer() const = 0;
};
