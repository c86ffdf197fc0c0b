/*
 * Checks that the starting shelf is filled from its preset on a first run and from its saved
 * record on a later one. The fixture starts the services but leaves the scene unloaded, so that a
 * test can write a record before the shelf reads it. Loading the scene then yields the shelf,
 * whose goods are compared level by level with the record.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/runtime/Engine.h"
#include "game/GameTestWorld.h"
#include "game/content/GameScenes.h"
#include "game/content/GameServiceTypes.h"
#include "game/content/Store1Layout.h"
#include "game/content/Store1Shelves.h"
#include "game/data/SaveDataService.h"
#include "game/data/models/ModelsExtension.h"
#include "game/framework/services/Service.h"
#include "game/world/goods/IGoods.h"
#include "game/world/shelf/NormalShelf.h"
#include "game/world/shelf/PartitionSlot.h"

namespace {

class Store1ShelvesTest : public testing_support::GameTestWorld {
protected:
    Store1ShelvesTest() {
        GetEngine().Assets().SetRoot(SHOP_ASSETS_DIR);
        RegisterGameServiceTypes();
        // The service types have to be registered before this call; the tests fetch the save
        // service after it, even before a scene is loaded.
        Vantor::Dravo::Runtime::Service::OnAfterAssembliesLoaded();
    }
    ~Store1ShelvesTest() override { engine::LayerMask::ResetLayerNames(); }

    static ShelfSaveData& Record() {
        return *Vantor::Dravo::Runtime::Service::Get<SaveDataService>()->ShelfSaveData;
    }
    NormalShelf& LoadStore() {
        RegisterGameScenes(GetEngine().Scenes());
        GetEngine().Scenes().LoadScene(FirstSceneName());
        Step();
        return *engine::GameObject::Find("StartingShelf")->GetComponent<NormalShelf>();
    }
    // Lists the item ids on one level in slot order and skips empty slots, so an empty level gives
    // an empty list.
    static std::vector<int> Ids(const NormalShelf& shelf, int level) {
        std::vector<int> ids;
        for (const auto& slot : shelf.GetPartitions()[static_cast<std::size_t>(level)]->Slots()) {
            const IGoods* goods = slot->HoldingGood();
            if (goods) {
                ids.push_back(goods->GetItemData()->ID);
            }
        }
        return ids;
    }
};

TEST_F(Store1ShelvesTest, TheFirstRunWritesTheStartingShelfWithItsPresetGoodsAndShowsThem) {
    NormalShelf& shelf = LoadStore();
    EXPECT_LT(glm::length(shelf.GetTransform().Position() - Store1Layout::StartingShelf.position), 1e-4f);
    EXPECT_NEAR(shelf.GetTransform().Forward().z, -1.f, 1e-4f);
    EXPECT_EQ(shelf.JsonID(), Store1Shelves::StartingShelfJsonID);
    ShelfModel* saved = nullptr;
    ASSERT_TRUE(ModelsExtension::TryGetValue(Record().ShelfData, shelf.JsonID(), saved));
    ASSERT_EQ(saved->PartitionModels.size(), 4u);
    for (int level = 0; level < 4; ++level) {
        EXPECT_EQ(Ids(shelf, level), saved->PartitionModels[static_cast<std::size_t>(level)].GoodsID)
            << level;
    }
    // The loop above would also pass if shelf and record were both empty; eight goods on level 0
    // rule that out.
    EXPECT_EQ(Ids(shelf, 0).size(), 8u);
    EXPECT_TRUE(Ids(shelf, 2).empty());
    EXPECT_TRUE(shelf.AvailableGoods());
}

TEST_F(Store1ShelvesTest, ALaterRunRestoresTheStartingShelfFromItsRecord) {
    ShelfModel stored(4);
    stored.Position = Store1Layout::StartingShelf.position;
    // The identity rotation faces +Z, opposite to the preset's -Z, so the direction checked at the
    // end can only come from this record.
    stored.Rotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    stored.PartitionModels[2].GoodsID = {30, 31, 29};
    ModelsExtension::Add(Record().ShelfData, Store1Shelves::StartingShelfJsonID, std::move(stored));
    Record().Save();
    NormalShelf& shelf = LoadStore();
    // Level 0 has goods in the preset but none in the record, so an empty level shows that the
    // preset was not laid over it.
    EXPECT_TRUE(Ids(shelf, 0).empty());
    EXPECT_EQ(Ids(shelf, 2), (std::vector<int>{30, 31, 29}));
    EXPECT_NEAR(shelf.GetTransform().Forward().z, 1.f, 1e-4f);
}

}  // namespace
