#pragma once

// A debugging aid: one of the game's screens opened by its template name over the loaded scene,
// for a look at it without playing up to it.

#include <string>

class ScreenPreview {
public:
    ScreenPreview() = delete;

    // The product the price tag screen opens for.
    static constexpr int kPricedProduct = 1;

    // Knows the top-up screens, "OutOfEnergyPopUp" and "OutOfDiamondPopUp", the order shop,
    // "NormalShopPopUp", the price tag, "PriceTagPopUp", the counter overlay at work,
    // "CashierMountingPopUp", the hiring screen, "HireStaffPopup", and the payment screens in the
    // middle of a checkout, "CashPaymentPopUp" and "ATMPaymentPopUp", and the price list,
    // "AllPriceTagPopUp" (its first product picked). False, with the reason logged, for another name
    // or when the scene cannot have the screen.
    static bool Open(const std::string& name);
};
