#pragma once

#include <tuple>

#include "game/framework/sheets/ContentMember.h"

// A cash pack of the pack shop: the cash given, its price in diamonds and its sale bonus.
struct ShopCashPackItem {
    int ID = 0;
    int Value = 0;
    int Price = 0;
    int SaleBonus = 0;

    static constexpr auto kContent =
        std::tuple{BrasselSheets::ContentMember{"ID", &ShopCashPackItem::ID},
                   BrasselSheets::ContentMember{"Value", &ShopCashPackItem::Value},
                   BrasselSheets::ContentMember{"Price", &ShopCashPackItem::Price},
                   BrasselSheets::ContentMember{"SaleBonus", &ShopCashPackItem::SaleBonus}};
    static constexpr auto kJsonMembers = BrasselSheets::JsonMembersOf(kContent);
};
