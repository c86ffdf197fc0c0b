#pragma once

// What the price screens share: the product's row, the editor's texts and the two ways to pay for a
// price (the slider tier's energy or a watched ad at twice the market price).

#include <functional>
#include <string>

struct ItemData;

class PriceTagPayment {
public:
    PriceTagPayment() = delete;

    static constexpr const char* kSavedSound = "set_price_complete";
    static constexpr const char* kNotEnoughEnergy = "You do not have enough energy!";
    static constexpr const char* kNoAds = "No Ads available!";
    // Gameplay booster ids of the analytics events.
    static constexpr int kBoosterSetPrice = 4;
    static constexpr int kBoosterSetPriceEnergy = 5;
    static constexpr int kBoosterPriceTagAds = 8;

    // nullptr when the Item table lacks the product.
    static const ItemData* Row(int idProduct);
    // Logged when the save record is missing.
    static void StorePrice(int idProduct, float price);

    static std::string ProfitText(float profit);
    static std::string EnergyCostText(int energyCost);

    // Charges `energyCost` with the saved sound and the booster event; on a shortage shows the
    // out-of-energy screen, calls `onShortage` first (may be empty) and charges nothing.
    static bool PayWithEnergy(int energyCost, const std::function<void()>& onShortage = {});
    // Shows a rewarded ad; watched to the end it plays the saved sound, logs the booster, stores twice
    // `marketPrice` for the product and calls `onSaved` with that price. Otherwise "No Ads available!".
    static void PayWithAd(int idProduct, float marketPrice, std::function<void(float price)> onSaved);
};
