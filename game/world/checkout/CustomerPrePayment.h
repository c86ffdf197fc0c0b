#pragma once

// How a customer pays its bill: cash or card by the payment rate of the player's level, and how much
// cash it hands over.

#include <array>
#include <memory>

class IPaymentMethod;

class CustomerPrePayment {
public:
    CustomerPrePayment() = delete;

    // The extras a customer may add to the bill before rounding up to a multiple of 5, or as is.
    static constexpr std::array<int, 4> randomValue{0, 10, 20, 50};
    static constexpr std::array<int, 6> ezValue{0, 1, 5, 10, 20, 50};

    // 5 times the bill plus a drawn extra over 5, rounded up: 12.5 is paid with 15, 25, 35 or 65.
    static float PreparePayment(float totalPriced);
    static float PreparePayment(float totalPriced, int extra);
    // The bill plus a drawn extra: 12.5 is paid with 12.5, 13.5, 17.5, 22.5, 32.5 or 62.5.
    static float EasyPayment(float totalPriced);
    // True with the chance `cashRate` in percent.
    static bool CheckCashPayment(int cashRate);

    // The payment of a customer whose goods come to `bill` with `profit`: by the PaymentRate row of
    // the player level (clamped to 0 .. the row count; the last row when no row has that ID) cash,
    // with the cash that row's rule hands over, or card. Without a table or rows the customer pays
    // by card, and the reason is logged.
    static std::unique_ptr<IPaymentMethod> ChoosePayment(float bill, float profit, int playerLevel);
};
