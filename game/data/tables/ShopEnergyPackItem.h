#pragma once

#include <tuple>

#include "game/framework/sheets/ContentMember.h"

// An energy pack of the pack shop: the energy given, its price in diamonds and its sale bonus.
struct ShopEnergyPackItem {
    int ID = 0;
    int Value = 0;
    int Price = 0;
    int SaleBonus = 0;

    static constexpr auto kContent =
        std::tuple{BrasselSheets::ContentMember{"ID", &ShopEnergyPackItem::ID},
                   BrasselSheets::ContentMember{"Value", &ShopEnergyPackItem::Value},
                   BrasselSheets::ContentMember{"Price", &ShopEnergyPackItem::Price},
                   BrasselSheets::ContentMember{"SaleBonus", &ShopEnergyPackItem::SaleBonus}};
    static constexpr auto kJsonMembers = BrasselSheets::JsonMembersOf(kContent);
};
