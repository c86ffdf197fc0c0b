#pragma once

#include <tuple>
#include <vector>

#include "engine/serial/JsonMember.h"
#include "game/data/models/CashierMachineModel.h"
#include "game/data/records/BaseObjectData.h"

// The checkout machines, under "CashierDataSave": loaded at start-up and not used since.
class CashierSaveData : public BaseObjectData<CashierSaveData> {
public:
    std::vector<CashierMachineModel> CounterData;

    void Init() override;

    static constexpr auto kJsonMembers =
        std::tuple{engine::JsonMember{"CounterData", &CashierSaveData::CounterData}};
};

extern template class BaseObjectData<CashierSaveData>;
