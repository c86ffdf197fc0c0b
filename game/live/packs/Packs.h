#pragma once

// The packs the game offers for real money, what each grants in currency, its price label and its
// product in the store.

#include <string>

enum class PackType {
    RemoveAds,
    StartUpPack,
    FlashShip,
    DiamondPack1,
    DiamondPack2,
    DiamondPack3,
    DiamondPack4,
    DiamondPack5,
    DiamondPack6,
};

class Packs {
public:
    Packs() = delete;

    static constexpr int StartUpDiamonds = 500;
    static constexpr int StartUpCash = 1000;
    static constexpr const char* kPurchased = "Purchased";
    static constexpr const char* kPurchaseFailed = "Purchase failed.";

    // The diamonds a pack grants before any jackpot: a diamond pack's own, the start-up pack's
    // 500; 0 for the others.
    static int Diamonds(PackType pack);
    static std::string PriceLabel(PackType pack);
    static std::string ProductId(PackType pack);

    // Buys the pack from the store; a refusal shows the error toast "Purchase failed." and grants
    // nothing, so the caller grants only on true.
    static bool Purchase(PackType pack);
};
