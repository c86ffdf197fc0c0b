#include "game/data/records/DecorSaveData.h"

#include "game/data/records/BaseObjectDataJson.h"

template class BaseObjectData<DecorSaveData>;

void DecorSaveData::Init() {
    prefString = "DecorDataSave";
    BaseObjectData::Init();
}
