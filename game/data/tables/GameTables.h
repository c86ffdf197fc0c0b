#pragma once

#include <type_traits>

#include "game/data/tables/AssistantAvatar.h"
#include "game/data/tables/CashierSkin.h"
#include "game/data/tables/Character.h"
#include "game/data/tables/CounterLicense.h"
#include "game/data/tables/DecorBanner.h"
#include "game/data/tables/DecorCeil.h"
#include "game/data/tables/DecorFloor.h"
#include "game/data/tables/DecorInWall.h"
#include "game/data/tables/DecorLed.h"
#include "game/data/tables/DecorOutWall.h"
#include "game/data/tables/ExpLevel.h"
#include "game/data/tables/Expand.h"
#include "game/data/tables/Item.h"
#include "game/data/tables/ItemRandomRate.h"
#include "game/data/tables/JackpotDiamondValue.h"
#include "game/data/tables/License.h"
#include "game/data/tables/NPC.h"
#include "game/data/tables/Pack.h"
#include "game/data/tables/PaymentRate.h"
#include "game/data/tables/Shelf.h"
#include "game/data/tables/ShopCashPack.h"
#include "game/data/tables/ShopEnergyPack.h"
#include "game/data/tables/ShopLevel.h"
#include "game/data/tables/USCurrency.h"

// The game's static tables with their names: each is authored as the worksheet
// assets/tables/<name>.csv and ships as the table asset under the catalogue key "tables/<name>".
class GameTables {
public:
    GameTables() = delete;

    // Calls visit(std::type_identity<Table>{}, name) for every table, in storage order.
    template <class Visit>
    static void ForEach(Visit&& visit) {
        visit(std::type_identity<AssistantAvatar>{}, "AssistantAvatar");
        visit(std::type_identity<CashierSkin>{}, "CashierSkin");
        visit(std::type_identity<Character>{}, "Character");
        visit(std::type_identity<CounterLicense>{}, "CounterLicense");
        visit(std::type_identity<DecorBanner>{}, "DecorBanner");
        visit(std::type_identity<DecorCeil>{}, "DecorCeil");
        visit(std::type_identity<DecorFloor>{}, "DecorFloor");
        visit(std::type_identity<DecorInWall>{}, "DecorInWall");
        visit(std::type_identity<DecorLed>{}, "DecorLed");
        visit(std::type_identity<DecorOutWall>{}, "DecorOutWall");
        visit(std::type_identity<Expand>{}, "Expand");
        visit(std::type_identity<ExpLevel>{}, "ExpLevel");
        visit(std::type_identity<Item>{}, "Item");
        visit(std::type_identity<ItemRandomRate>{}, "ItemRandomRate");
        visit(std::type_identity<JackpotDiamondValue>{}, "JackpotDiamondValue");
        visit(std::type_identity<License>{}, "License");
        visit(std::type_identity<NPC>{}, "NPC");
        visit(std::type_identity<Pack>{}, "Pack");
        visit(std::type_identity<PaymentRate>{}, "PaymentRate");
        visit(std::type_identity<Shelf>{}, "Shelf");
        visit(std::type_identity<ShopCashPack>{}, "ShopCashPack");
        visit(std::type_identity<ShopEnergyPack>{}, "ShopEnergyPack");
        visit(std::type_identity<ShopLevel>{}, "ShopLevel");
        visit(std::type_identity<USCurrency>{}, "USCurrency");
    }
};
