#pragma once

// The goods a customer carries, in the order it took them.

#include <vector>

#include "engine/core/Ref.h"

class IGoods;

class ICustomerCart {
public:
    virtual ~ICustomerCart() = default;

    // Takes the item into the hands; the goods object must be alive.
    virtual void ReceiveGood(IGoods& goods) = 0;
    // The cart's own list, in the order received.
    virtual const std::vector<engine::Ref<IGoods>>& GetGoods() const = 0;
    // Forgets the goods; the objects themselves stay where they are.
    virtual void Clear() = 0;
};
