#include "game/data/records/StaffSaveData.h"

#include <utility>

#include "game/data/models/ModelsExtension.h"
#include "game/data/records/BaseObjectDataJson.h"

template class BaseObjectData<StaffSaveData>;

void StaffSaveData::Init() {
    prefString = "StaffSaveData";
    BaseObjectData::Init();
}

AutoCashierModel& StaffSaveData::AddStaff(int npcID, int skinID) {
    int jsonID = 0;
    while (ContainStaff(jsonID)) {
        ++jsonID;
    }
    auto cashier = std::make_unique<AutoCashierModel>();
    cashier->SetJsonID(jsonID);
    cashier->NpcID = npcID;
    cashier->SkinID = skinID;
    cashier->CounterMachineID = 0;
    cashier->ExpireTime = -1;
    AutoCashierModel& hired = *cashier;
    Staff.push_back(std::move(cashier));
    Save();
    return hired;
}

void StaffSaveData::SaveExpiredTime(int jsonID, engine::DateTime expiredTime) {
    StaffModel* staff = nullptr;
    ModelsExtension::TryGetValue(Staff, jsonID, staff);
    if (auto* cashier = dynamic_cast<AutoCashierModel*>(staff)) {
        cashier->ExpireTime = expiredTime.ToBinary();
        Save();
    }
}

bool StaffSaveData::RemoveStaff(int jsonID) {
    if (!ModelsExtension::RemoveLast(Staff, jsonID)) {
        return false;
    }
    Save();
    return true;
}

bool StaffSaveData::ContainStaff(int jsonID) const {
    return ModelsExtension::ContainsKey(Staff, jsonID);
}
