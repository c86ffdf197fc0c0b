#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "engine/serial/JsonMember.h"
#include "engine/text/DateTime.h"
#include "game/data/models/AutoCashierModel.h"
#include "game/data/models/StaffModel.h"
#include "game/data/records/BaseObjectData.h"

// The hired staff, under "StaffSaveData".
class StaffSaveData : public BaseObjectData<StaffSaveData> {
public:
    std::vector<std::unique_ptr<StaffModel>> Staff;

    void Init() override;

    // Hires a cashier of NPC row npcID in CashierSkin row skinID under the smallest free id from 0, with
    // no contract end yet (-1); saves.
    AutoCashierModel& AddStaff(int npcID, int skinID);
    // Sets the contract end, a game date-time, when the first model with the id is a cashier; saves then.
    void SaveExpiredTime(int jsonID, engine::DateTime expiredTime);
    // Drops the last model with the id; saves when there was one.
    bool RemoveStaff(int jsonID);
    bool ContainStaff(int jsonID) const;

    static constexpr auto kJsonMembers =
        std::tuple{engine::JsonPolymorphicMember{"Staff", &StaffSaveData::Staff, &StaffModel::Types}};
};

extern template class BaseObjectData<StaffSaveData>;
