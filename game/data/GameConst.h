#pragma once

#include <string>
#include <string_view>

#include "engine/render/MaterialPropertyBlock.h"
#include "engine/text/Culture.h"

// The game's shared constants and its money text.
class GameConst {
public:
    GameConst() = delete;

    // Preference key of the game clock's real-seconds counter.
    static constexpr std::string_view LEVEL_TIME_PREF = "LT";
    // Shader properties; the renderer knows its properties by name, so the name is the id.
    static constexpr std::string_view OUTLINE_WIDTH_PROP = engine::shader_property::kOutlineWidth;
    static constexpr std::string_view SHADER_MAINTEX = engine::shader_property::kMainTex;
    // Outline width while an object is aimed at; 0 otherwise.
    static constexpr float OUTLINE_WIDTH = 0.4f;
    // Goods per carton, and the most a blind box holds.
    static constexpr int GoodsInPack = 8;
    // Experience per served customer.
    static constexpr int ExpPerPayment = 1;
    // Energy cost of letting a payment complete by itself.
    static constexpr int AutoPaidEnergyCost = 1;
    // Diamonds, energy and cash per watched ad (before any jackpot multiplier of the pack shop).
    static constexpr int AdsFreeDiamond = 10;
    static constexpr int AdsFreeEnergy = 10;
    static constexpr int AdsFreeCash = 10;
    // A price set through a watched ad is the goods' market price times this.
    static constexpr int PriceRewardMultiplier = 2;
    // First game day (days since the first play day) on which interstitials may show.
    static constexpr int DayNoAds = 0;
    // Most goods one customer takes.
    static constexpr int MaxGoodsCanTake = 4;
    // The sign shown in front of money.
    static constexpr std::string_view CURRENCY_TYPE = "$";
    // End-of-day gift per product licence owned.
    static constexpr int END_DAY_VALUE = 50;
    // The double-profit offer: today's profit above the threshold, yesterday's below the ratio of it.
    static constexpr int END_DAY_VALUE_THRESHHOLD = 30;
    static constexpr float END_DAY_VALUE_RATIO = 0.3f;
    // Player levels from which the decoration sections open: walls, floors, ceilings, and the banner,
    // the LED background and renaming the store.
    static constexpr int UnLockDecor = 9;
    static constexpr int UnLockDecorFloor = 10;
    static constexpr int UnLockDecorCeil = 11;
    static constexpr int UnLockDecorStoreName = 16;

    // Money with two decimals ("12.50"), or as the closest whole number (halves to even) when its
    // fraction is below 0.01 or above 0.99 ("12" for 12.004, "13" for 12.996). The fraction is taken
    // in single precision, as the amounts are.
    static std::string FormatMoney(float amount, const engine::Culture& culture = engine::Culture::Display());
};
