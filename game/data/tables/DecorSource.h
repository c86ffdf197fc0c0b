#pragma once

#include <array>

#include "engine/core/EnumMember.h"

// Where a decoration is had from.
enum class DecorSource { Shop = 0, BattlePass = 1 };

constexpr auto EnumMembers(DecorSource) {
    return std::array{engine::EnumMember<DecorSource>{"Shop", DecorSource::Shop},
                      engine::EnumMember<DecorSource>{"BattlePass", DecorSource::BattlePass}};
}
