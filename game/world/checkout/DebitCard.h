#pragma once

// A customer's payment by card: the bill and the profit; its run on the player's card keypad, where
// the player types the bill. No change is due.

#include "game/world/checkout/IPaymentMethod.h"

class DebitCard final : public IPaymentMethod {
public:
    DebitCard() = default;
    DebitCard(float amount, float profit) : amount_(amount), profit_(profit) {}

    float Amount() const override { return amount_; }
    void SetAmount(float amount) override { amount_ = amount; }
    float TheChange() const override { return 0.f; }
    float Profit() const override { return profit_; }
    void SetProfit(float profit) override { profit_ = profit; }
    // Credits the bill and records the sale once; with no card screen installed it logs and ends
    // with nothing credited.
    engine::Task<void> Check() override;

    // The paying customer's save record, dropped with the credit; below 0 for none.
    int customerJsonID = -1;

private:
    float amount_ = 0.f;
    float profit_ = 0.f;
};
