#pragma once

#include <array>

#include "engine/core/EnumMember.h"

// What a goods row is: a product, or a blind box whose content is drawn when it is opened.
enum class ItemType { Item = 0, BlindBox = 1 };

constexpr auto EnumMembers(ItemType) {
    return std::array{engine::EnumMember<ItemType>{"Item", ItemType::Item},
                      engine::EnumMember<ItemType>{"BlindBox", ItemType::BlindBox}};
}
