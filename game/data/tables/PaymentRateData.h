#pragma once

#include <tuple>

#include "game/framework/sheets/ContentMember.h"

// How the customers of a player level (ID) pay: the chance in percent of paying cash, and which rule
// gives the cash they hand over.
struct PaymentRateData {
    int ID = 0;
    int CashRate = 0;
    bool EasyPayment = false;

    static constexpr auto kContent =
        std::tuple{BrasselSheets::ContentMember{"ID", &PaymentRateData::ID},
                   BrasselSheets::ContentMember{"CashRate", &PaymentRateData::CashRate},
                   BrasselSheets::ContentMember{"EasyPayment", &PaymentRateData::EasyPayment}};
    static constexpr auto kJsonMembers = BrasselSheets::JsonMembersOf(kContent);
};
