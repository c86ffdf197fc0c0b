#pragma once

// What the checkout and the payment screens tell every register display, synchronously.

#include <string>
#include <vector>

#include "game/world/checkout/PaymentPCScreenType.h"

class PaymentPCUtility {
public:
    PaymentPCUtility() = delete;

    static void SelectPaymentMethod(PaymentPCScreenType screenType);
    static void OnShow(float requireAmount, const std::vector<float>& otherInfos);
    static void OnChangePaymentAmount(float newAmount, const std::string& numberShown);
    static void OnPCIdle();
};
