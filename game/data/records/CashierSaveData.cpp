#include "game/data/records/CashierSaveData.h"

#include "game/data/records/BaseObjectDataJson.h"

template class BaseObjectData<CashierSaveData>;

void CashierSaveData::Init() {
    prefString = "CashierDataSave";
    BaseObjectData::Init();
}
