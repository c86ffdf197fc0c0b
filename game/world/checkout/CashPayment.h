#pragma once

// A customer's payment in cash: the bill, the cash it hands over and the profit; its run on the
// player's cash screen, where the player lays out the change.

#include "game/world/checkout/IPaymentMethod.h"

class CashPayment final : public IPaymentMethod {
public:
    CashPayment() = default;
    CashPayment(float givenCash, float amount, float profit)
        : givenCash_(givenCash), amount_(amount), profit_(profit) {}

    float GivenCash() const { return givenCash_; }
    void SetGivenCash(float givenCash) { givenCash_ = givenCash; }
    float Amount() const override { return amount_; }
    void SetAmount(float amount) override { amount_ = amount; }
    float TheChange() const override { return givenCash_ - amount_; }
    float Profit() const override { return profit_; }
    void SetProfit(float profit) override { profit_ = profit; }
    // Credits the bill and records the sale once; with no cash screen installed it logs and ends
    // with nothing credited.
    engine::Task<void> Check() override;

    // The paying customer's save record, dropped with the credit; below 0 for none.
    int customerJsonID = -1;

private:
    float givenCash_ = 0.f;
    float amount_ = 0.f;
    float profit_ = 0.f;
};
