#pragma once

#include <array>

#include "engine/core/EnumMember.h"

// A bill or a coin of the player's wallet.
enum class CurrencyType { Paper = 0, Coin = 1 };

constexpr auto EnumMembers(CurrencyType) {
    return std::array{engine::EnumMember<CurrencyType>{"Paper", CurrencyType::Paper},
                      engine::EnumMember<CurrencyType>{"Coin", CurrencyType::Coin}};
}
