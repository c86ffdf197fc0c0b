#include "game/data/records/FurniturePackData.h"

#include <utility>

#include "game/data/models/ModelsExtension.h"
#include "game/data/records/BaseObjectDataJson.h"

template class BaseObjectData<FurniturePackData>;

void FurniturePackData::Init() {
    prefString = "FurnitureSaveData";
    BaseObjectData::Init();
}

void FurniturePackData::AddFurniturePack(std::unique_ptr<FurniturePack> furniturePack) {
    if (!furniturePack || ContainPack(furniturePack->JsonID())) {
        return;
    }
    FurniturePacks.push_back(std::move(furniturePack));
    Save();
}

bool FurniturePackData::ContainPack(int jsonID) const {
    return ModelsExtension::ContainsKey(FurniturePacks, jsonID);
}

void FurniturePackData::SavePackPosition(const FurniturePack& furniturePack) {
    FurniturePack* stored = nullptr;
    if (ModelsExtension::TryGetValue(FurniturePacks, furniturePack.JsonID(), stored)) {
        stored->Position = furniturePack.Position;
        stored->Rotation = furniturePack.Rotation;
        Save();
    }
}

bool FurniturePackData::RemovePack(int jsonID) {
    if (!ModelsExtension::RemoveLast(FurniturePacks, jsonID)) {
        return false;
    }
    Save();
    return true;
}
