#pragma once

#include <tuple>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/serial/JsonMember.h"
#include "game/data/models/ShelfModel.h"
#include "game/data/records/BaseObjectData.h"

// The placed shelves, under "ShelfDataSave", each keyed by its shelf's JsonID with one goods list per
// shelf level. Operations take what they need of the shelf: its JsonID, its shelf row, its number of
// levels and its world pose; a level is named by its index in the shelf's level order, -1 for a level
// that is not the shelf's.
class ShelfSaveData : public BaseObjectData<ShelfSaveData> {
public:
    std::vector<ShelfModel> ShelfData;

    void Init() override;

    // The first run's shelf with its preset goods on levels 0, 1 and 3; saves.
    void InitFirstShelf(int cabinJsonID, int shelfID, int levelCount, glm::vec3 position, glm::quat rotation);
    // A stored shelf takes the new pose and keeps its goods; a new one is stored with empty levels. Saves.
    void SaveShelfData(int cabinJsonID, int shelfID, int levelCount, glm::vec3 position, glm::quat rotation);
    // Appends the goods item id to the level's list; saves when appended.
    void AddGoodsToShelf(int cabinJsonID, int partitionIndex, int goodsItemID);
    // Removes the first such goods item id from the level's list; saves when the level is found.
    void RemoveGoodsFromShelf(int cabinJsonID, int partitionIndex, int goodsItemID);

    static constexpr auto kJsonMembers =
        std::tuple{engine::JsonMember{"ShelfData", &ShelfSaveData::ShelfData}};

private:
    // The stored level, or nullptr when the shelf or that level is not stored.
    PartitionModel* FindLevel(int cabinJsonID, int partitionIndex);
};

extern template class BaseObjectData<ShelfSaveData>;
