/*
 * Answers questions about the store's counters by walking the scene list afresh on each call, so
 * nothing is cached here and a counter's change shows at once; an empty reference counts as no
 * places, no goods and no profit.
 */
#include "game/world/checkout/CheckoutZone.h"

int CheckoutZone::TotalSlot() const {
    int slots = 0;
    for (const auto& counter : CheckoutCounters) {
        if (counter) {
            slots += static_cast<int>(counter->CustomerPosition().size());
        }
    }
    return slots;
}

bool CheckoutZone::AnyCounterActiveByPlayer() const {
    for (const auto& counter : CheckoutCounters) {
        if (counter && counter->State() == CheckoutCounterState::ActiveByPlayer) {
            return true;
        }
    }
    return false;
}

bool CheckoutZone::CanReceiveCustomer() const {
    return GetAvailableCheckoutCounter() != nullptr;
}

bool CheckoutZone::TryGetCheckoutCounter(ICheckoutCounter*& counter) const {
    counter = nullptr;
    // There is no early exit, so each counter with room replaces the one before: with the first
    // and third free this gives the third, while GetAvailableCheckoutCounter gives the first.
    for (const auto& candidate : CheckoutCounters) {
        if (candidate && candidate->IsAvailable()) {
            counter = candidate.Get();
        }
    }
    return counter != nullptr;
}

bool CheckoutZone::GoodOnCheckOutZone(int& amount) const {
    amount = 0;
    for (const auto& counter : CheckoutCounters) {
        // Starts at 0 for each counter, so an empty reference adds nothing instead of the previous
        // counter's amount again.
        int onCounter = 0;
        if (counter) {
            counter->GoodOnCounter(onCounter);
        }
        amount += onCounter;
    }
    return amount > 0;
}

float CheckoutZone::LastProfit() const {
    float profit = 0.f;
    for (const auto& counter : CheckoutCounters) {
        if (counter) {
            profit += counter->LastProfit();
        }
    }
    return profit;
}

ICheckoutCounter* CheckoutZone::GetAvailableCheckoutCounter() const {
    for (const auto& counter : CheckoutCounters) {
        if (counter && counter->IsAvailable()) {
            return counter.Get();
        }
    }
    return nullptr;
}
