#include "game/data/records/GameClockSaveData.h"

#include "game/data/records/BaseObjectDataJson.h"

template class BaseObjectData<GameClockSaveData>;

void GameClockSaveData::Init() {
    prefString = "GameClockSave";
    BaseObjectData::Init();
}

void GameClockSaveData::SaveGameTime(engine::DateTime gameTime) {
    lastTime = gameTime.ToBinary();
    Save();
}

void GameClockSaveData::SetStoreOpenState(bool newStoreState) {
    storeOpen = newStoreState;
    Save();
}
