#pragma once

// A customer's payment at the counter: the bill, the change due, the profit, and the run of the
// payment on the player's screen (which records it).

#include "engine/async/Task.h"

class IPaymentMethod {
public:
    virtual ~IPaymentMethod() = default;

    // The bill, in dollars.
    virtual float Amount() const = 0;
    virtual void SetAmount(float amount) = 0;
    // Cash handed over minus the bill; 0 for a card.
    virtual float TheChange() const = 0;
    // The bill minus the goods' bought prices.
    virtual float Profit() const = 0;
    virtual void SetProfit(float profit) = 0;
    // Completes once the bill is credited and the sale counted.
    virtual engine::Task<void> Check() = 0;
};
