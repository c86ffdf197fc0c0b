#pragma once

#include <cstdint>
#include <tuple>

#include "engine/serial/JsonMember.h"
#include "game/data/models/StaffModel.h"

// A hired cashier: its NPC row, its CashierSkin row, a counter number that is always 0, and the end of
// its contract as the stored form of a game date-time, where 0 or less means not yet set.
class AutoCashierModel : public StaffModel {
public:
    int NpcID = 0;
    int SkinID = 0;
    int CounterMachineID = 0;
    std::int64_t ExpireTime = 0;

    static constexpr auto kJsonMembers =
        std::tuple_cat(StaffModel::kJsonMembers,
                       std::tuple{engine::JsonMember{"NpcID", &AutoCashierModel::NpcID},
                                  engine::JsonMember{"SkinID", &AutoCashierModel::SkinID},
                                  engine::JsonMember{"CounterMachineID", &AutoCashierModel::CounterMachineID},
                                  engine::JsonMember{"ExpireTime", &AutoCashierModel::ExpireTime}});
};
