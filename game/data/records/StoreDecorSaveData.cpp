#include "game/data/records/StoreDecorSaveData.h"

#include <algorithm>

#include "game/data/records/BaseObjectDataJson.h"

template class BaseObjectData<StoreDecorSaveData>;

void StoreDecorSaveData::Init() {
    prefString = "StoreDecorSave";
    BaseObjectData::Init();
}

void StoreDecorSaveData::Equip(int& equipped, std::vector<int>& owned, int id) {
    equipped = id;
    if (!Owns(owned, id)) {
        owned.push_back(id);
    }
    Save();
}

bool StoreDecorSaveData::Owns(const std::vector<int>& owned, int id) {
    return std::find(owned.begin(), owned.end(), id) != owned.end();
}
