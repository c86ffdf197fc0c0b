#include "game/data/records/ShelfSaveData.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "game/data/models/ModelsExtension.h"
#include "game/data/records/BaseObjectDataJson.h"

template class BaseObjectData<ShelfSaveData>;

namespace {

// The goods item ids of the first run's shelf, level by level; later levels stay empty.
const std::array<std::vector<int>, 4> kFirstShelfGoods{{
    {21, 23, 19, 22, 20, 19, 22, 23},
    {14, 15, 16, 17, 13, 13, 13, 13},
    {},
    {11, 8, 11, 7, 7, 9, 10, 9},
}};

}  // namespace

void ShelfSaveData::Init() {
    prefString = "ShelfDataSave";
    BaseObjectData::Init();
}

void ShelfSaveData::InitFirstShelf(int cabinJsonID, int shelfID, int levelCount, glm::vec3 position,
                                   glm::quat rotation) {
    ShelfModel shelf(levelCount);
    shelf.ID = shelfID;
    shelf.Position = position;
    shelf.Rotation = rotation;
    const std::size_t presetLevels = std::min(shelf.PartitionModels.size(), kFirstShelfGoods.size());
    for (std::size_t level = 0; level < presetLevels; ++level) {
        shelf.PartitionModels[level].GoodsID = kFirstShelfGoods[level];
    }
    ModelsExtension::Add(ShelfData, cabinJsonID, std::move(shelf));
    Save();
}

void ShelfSaveData::SaveShelfData(int cabinJsonID, int shelfID, int levelCount, glm::vec3 position,
                                  glm::quat rotation) {
    ShelfModel* stored = nullptr;
    if (ModelsExtension::TryGetValue(ShelfData, cabinJsonID, stored)) {
        stored->Position = position;
        stored->Rotation = rotation;
    } else {
        ShelfModel shelf(levelCount);
        shelf.ID = shelfID;
        shelf.Position = position;
        shelf.Rotation = rotation;
        ModelsExtension::Add(ShelfData, cabinJsonID, std::move(shelf));
    }
    Save();
}

void ShelfSaveData::AddGoodsToShelf(int cabinJsonID, int partitionIndex, int goodsItemID) {
    if (PartitionModel* level = FindLevel(cabinJsonID, partitionIndex)) {
        level->GoodsID.push_back(goodsItemID);
        Save();
    }
}

void ShelfSaveData::RemoveGoodsFromShelf(int cabinJsonID, int partitionIndex, int goodsItemID) {
    if (PartitionModel* level = FindLevel(cabinJsonID, partitionIndex)) {
        std::vector<int>& ids = level->GoodsID;
        if (const auto found = std::find(ids.begin(), ids.end(), goodsItemID); found != ids.end()) {
            ids.erase(found);
        }
        Save();
    }
}

PartitionModel* ShelfSaveData::FindLevel(int cabinJsonID, int partitionIndex) {
    ShelfModel* shelf = nullptr;
    if (partitionIndex < 0 || !ModelsExtension::TryGetValue(ShelfData, cabinJsonID, shelf) ||
        static_cast<std::size_t>(partitionIndex) >= shelf->PartitionModels.size()) {
        return nullptr;
    }
    return &shelf->PartitionModels[static_cast<std::size_t>(partitionIndex)];
}
