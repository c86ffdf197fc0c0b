#pragma once

#include <tuple>

#include "engine/serial/JsonMember.h"
#include "game/data/models/MoveableObjectModel.h"

// A checkout machine; its record is loaded and kept, and no flow reads it.
class CashierMachineModel : public MoveableObjectModel {
public:
    int ID = 0;
    int MaxSlot = 0;

    static constexpr auto kJsonMembers =
        std::tuple_cat(MoveableObjectModel::kJsonMembers,
                       std::tuple{engine::JsonMember{"ID", &CashierMachineModel::ID},
                                  engine::JsonMember{"MaxSlot", &CashierMachineModel::MaxSlot}});
};
