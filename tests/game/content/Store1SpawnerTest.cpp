/*
 * Checks that the spawner builds the store's shelves and expansions from the saved records, on a
 * first run and after a restart. A restart is played within one test: the records are changed and
 * saved, the save service is initialized again, and the scene is loaded a second time. The order
 * matters, because the shelves and walls are compared with the records that the service holds when
 * the scene loads. The fixture registers services and scenes once and leaves the loading to the
 * tests.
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
#include "game/data/tables/Database.h"
#include "game/data/tables/Shelf.h"
#include "game/framework/services/Service.h"
#include "game/world/goods/IGoods.h"
#include "game/world/shelf/NormalShelf.h"
#include "game/world/shelf/PartitionSlot.h"
#include "game/world/spawner/ShopHouseManager.h"
#include "game/world/spawner/Spawner.h"

namespace {

class Store1SpawnerTest : public testing_support::GameTestWorld {
protected:
    Store1SpawnerTest() {
        GetEngine().Assets().SetRoot(SHOP_ASSETS_DIR);
        RegisterGameServiceTypes();
        Vantor::Dravo::Runtime::Service::OnAfterAssembliesLoaded();
        RegisterGameScenes(GetEngine().Scenes());
    }
    ~Store1SpawnerTest() override { engine::LayerMask::ResetLayerNames(); }

    static SaveDataService& Saves() { return *Vantor::Dravo::Runtime::Service::Get<SaveDataService>(); }
    static ShelfSaveData& Record() { return *Saves().ShelfSaveData; }
    // May be called more than once in a test. The shelf is looked up anew after each load, so a
    // reference from an earlier load should not be kept.
    NormalShelf& LoadStore() {
        GetEngine().Scenes().LoadScene(FirstSceneName());
        Step();
        return *engine::GameObject::Find("StartingShelf")->GetComponent<NormalShelf>();
    }
    // The records as the next run reads them from the preferences.
    void Restart() { Saves().OnInitialize(); }
    // Reads the goods in slot order and leaves out empty slots, so that the list can be compared
    // directly with the ids in a record.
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

TEST_F(Store1SpawnerTest, TheFirstRunWritesTheStartingShelfWithItsPresetGoodsOnceAndShowsThem) {
    NormalShelf& shelf = LoadStore();
    EXPECT_LT(glm::length(shelf.GetTransform().Position() - Store1Layout::StartingShelf.position), 1e-4f);
    EXPECT_NEAR(shelf.GetTransform().Forward().z, -1.f, 1e-4f);
    EXPECT_EQ(shelf.JsonID(), Store1Shelves::StartingShelfJsonID);
    ASSERT_NE(Spawner::Instance(), nullptr);
    ASSERT_EQ(Spawner::Instance()->Cabins.size(), 1u);
    // The cast turns the shelf's address into that of its interface part, the type the list holds,
    // so the comparison is one of identity.
    EXPECT_EQ(Spawner::Instance()->Cabins[0].Get(), static_cast<ICabin*>(&shelf));
    EXPECT_TRUE(Saves().PlayerSaveData->InitFirstTime());
    // One record after the first load shows that the preset was written once.
    ASSERT_EQ(Record().ShelfData.size(), 1u);
    const ShelfModel& saved = Record().ShelfData[0];
    ASSERT_EQ(saved.PartitionModels.size(), 4u);
    for (int level = 0; level < 4; ++level) {
        EXPECT_EQ(Ids(shelf, level), saved.PartitionModels[static_cast<std::size_t>(level)].GoodsID) << level;
    }
    EXPECT_EQ(Ids(shelf, 0).size(), 8u);
    EXPECT_TRUE(Ids(shelf, 2).empty());
    EXPECT_TRUE(shelf.AvailableGoods());
}

TEST_F(Store1SpawnerTest, ALaterRunRestoresTheStartingShelfItsOtherShelvesAndItsExpansions) {
    LoadStore();
    // What the first day changed: goods sold off level 0, a second shelf placed, two expansions.
    Record().ShelfData[0].PartitionModels[0].GoodsID = {21, 23};
    Record().ShelfData[0].PartitionModels[2].GoodsID = {30, 31, 29};
    // The two edits above go straight into the model, so they are saved explicitly before the
    // restart reads the records again.
    Record().Save();
    const ShelfData& tall = *Database::Get<Shelf>()->GetRowByID(1);
    // Id 1 is the record's key and comes back below as the second shelf's JsonID; the table id,
    // taken from the row, is a separate number that selects the kind of shelf.
    Record().SaveShelfData(1, tall.ID, 4, {25.f, 0.f, 6.f}, glm::quat(1.f, 0.f, 0.f, 0.f));
    Saves().LicenseSaveData->SaveExpandLicense(1);
    Saves().LicenseSaveData->SaveExpandLicense(2);

    // Reads the records again before the scene is loaded, so the checks below depend on what was
    // stored and not on what was left in memory.
    Restart();
    NormalShelf& shelf = LoadStore();
    EXPECT_EQ(Record().ShelfData.size(), 2u) << "no second preset";
    EXPECT_EQ(Ids(shelf, 0), (std::vector<int>{21, 23}));
    EXPECT_EQ(Ids(shelf, 2), (std::vector<int>{30, 31, 29}));
    const Spawner& spawner = *Spawner::Instance();
    // The starting shelf comes first and the placed one second, in the order of their records.
    ASSERT_EQ(spawner.Cabins.size(), 2u);
    ICabin& second = *spawner.Cabins[1];
    EXPECT_EQ(second.GetShelfData().ID, tall.ID);
    EXPECT_EQ(dynamic_cast<NormalShelf&>(second).JsonID(), 1);
    EXPECT_LT(glm::length(second.GetTransform().Position() - glm::vec3(25.f, 0.f, 6.f)), 1e-4f);
    // Collected in the order of the wall list: with expansions 1 and 2 bought, the first two walls
    // are hidden and the third still stands.
    std::vector<bool> standing;
    for (const auto& wall : spawner.ShopHouseManager->Walls) {
        standing.push_back(wall->ActiveSelf());
    }
    EXPECT_EQ(standing, (std::vector<bool>{false, false, true}));
}

}  // namespace
