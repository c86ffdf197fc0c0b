#pragma once

// A checkout counter as customers, the player's mount and the cashier see it. Every call comes on
// the main thread.

#include <vector>

#include <glm/glm.hpp>

#include "engine/async/Task.h"
#include "engine/core/CancellationToken.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/world/checkout/CheckoutCounterState.h"

class CustomerPosition;
class ICustomer;
class IGoods;

class ICheckoutCounter {
public:
    virtual ~ICheckoutCounter() = default;

    // The queue places, front first; index 0 is where a customer pays.
    virtual const std::vector<engine::Ref<::CustomerPosition>>& CustomerPosition() const = 0;
    // Where a cashier stands and faces.
    virtual engine::Transform& StaffPosition() = 0;
    // Where change is laid out for the customer.
    virtual glm::vec3 GiveChangePosition() const = 0;
    // Queue places taken.
    virtual int CustomerNumber() const = 0;
    virtual int FreeSpace() const = 0;
    virtual bool IsAvailable() const = 0;
    // The first free queue place in order; false and nullptr when all are taken.
    virtual bool TryGetAvailablePosition(::CustomerPosition*& position) const = 0;
    // Lays one of the customer's goods on the counter; the goods object must be alive.
    virtual engine::Task<void> TakeGoods(IGoods& goods) = 0;
    // One customer's checkout: scanned by the player or packed by the cashier.
    virtual engine::Task<void> CheckoutForCustomer(ICustomer& customer, engine::CancellationToken token) = 0;
    virtual CheckoutCounterProcess Process() const = 0;
    virtual CheckoutCounterState State() const = 0;
    virtual void SetState(CheckoutCounterState state) = 0;
    // Running profit and income of the goods scanned for the current customer.
    virtual float LastProfit() const = 0;
    virtual float LastIncome() const = 0;
    // Goods lying on the counter; true when there are some.
    virtual bool GoodOnCounter(int& amount) const = 0;
};
