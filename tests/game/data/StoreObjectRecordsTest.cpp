#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/RecordTestWorld.h"
#include "game/data/models/AutoCashierModel.h"
#include "game/data/models/BlindBoxPackModel.h"
#include "game/data/models/DecorPack.h"
#include "game/data/models/ModelsExtension.h"
#include "game/data/models/NormalPackModel.h"
#include "game/data/models/ShelfPack.h"
#include "game/data/records/CustomerSaveData.h"
#include "game/data/records/FurniturePackData.h"
#include "game/data/records/PackageSaveData.h"
#include "game/data/records/ShelfSaveData.h"
#include "game/data/records/ShippingOrderData.h"
#include "game/data/records/StaffSaveData.h"

namespace {

using engine::DateTime;
using Ids = std::vector<int>;

class StoreObjectRecordsTest : public testing_support::RecordTestWorld {};

// Moving a full carton onto a shelf item by item, each side written at once: with the eighth move the
// carton's record is gone and the shelf level holds all eight.
TEST_F(StoreObjectRecordsTest, CartonEmptiedOntoAShelf) {
    auto packages = Reload<PackageSaveData>();
    auto shelves = Reload<ShelfSaveData>();
    packages->CreateNormalPackData(4, {1.f, 0.5f, 2.f}, 5, 3);
    shelves->SaveShelfData(1, 0, 4, {}, {});
    ASSERT_EQ(packages->PackData.size(), 1u);
    EXPECT_NE(dynamic_cast<NormalPackModel*>(packages->PackData[0].get()), nullptr);
    EXPECT_EQ(packages->PackData[0]->ItemIds, Ids(8, 5));
    EXPECT_EQ(packages->PackData[0]->Position, glm::vec3(1.f, 0.5f, 2.f));

    for (int moved = 1; moved <= 8; ++moved) {
        shelves->AddGoodsToShelf(1, 2, 5);
        packages->RemoveGoodsFromPack(4, 5);
        EXPECT_EQ(Reload<PackageSaveData>()->PackData.size(), moved < 8 ? 1u : 0u) << moved;
    }
    EXPECT_EQ(Reload<ShelfSaveData>()->ShelfData[0].PartitionModels[2].GoodsID, Ids(8, 5));
}

TEST_F(StoreObjectRecordsTest, CartonUnderATakenIdIsRefused) {
    auto packages = Reload<PackageSaveData>();
    packages->CreateNormalPackData(4, {}, 5, 3);
    packages->CreateBlindBoxPackData(4, {}, 9);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "This pack has exist"));
    ASSERT_EQ(packages->PackData.size(), 1u);
    EXPECT_EQ(packages->PackData[0]->ID, 3);
}

TEST_F(StoreObjectRecordsTest, BlindBoxRevealsStopAtEight) {
    auto packages = Reload<PackageSaveData>();
    packages->CreateBlindBoxPackData(2, {}, 7);
    packages->RevealAllPack(2, {1, 2, 3, 4, 5, 6});
    packages->RevealAllPack(2, {7, 8, 9});
    EXPECT_EQ(packages->PackData[0]->ItemIds, (Ids{1, 2, 3, 4, 5, 6})) << "three more would pass eight";
    packages->RevealAllPack(2, {7, 8});
    packages->RevealItem(2, 9);
    EXPECT_EQ(Reload<PackageSaveData>()->PackData[0]->ItemIds, (Ids{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_NE(dynamic_cast<BlindBoxPackModel*>(Reload<PackageSaveData>()->PackData[0].get()), nullptr);
}

TEST_F(StoreObjectRecordsTest, TrashedCartonIsBackAfterARestartWithoutAnotherCartonChange) {
    auto packages = Reload<PackageSaveData>();
    packages->CreateNormalPackData(4, {}, 5, 3);
    packages->CreateNormalPackData(6, {}, 2, 3);
    EXPECT_TRUE(packages->RemovePack(4));
    EXPECT_FALSE(packages->RemovePack(4));
    EXPECT_EQ(Reload<PackageSaveData>()->PackData.size(), 2u);
    packages->SavePackPosition(6, {0.f, 1.f, 0.f}, {1.f, 0.f, 0.f, 0.f});
    EXPECT_EQ(Reload<PackageSaveData>()->PackData.size(), 1u);
}

TEST_F(StoreObjectRecordsTest, FirstShelfPresetAndLaterMovesKeepItsGoods) {
    auto shelves = Reload<ShelfSaveData>();
    shelves->InitFirstShelf(0, 0, 5, {3.f, 0.f, 4.f}, {1.f, 0.f, 0.f, 0.f});
    shelves->SaveShelfData(0, 0, 5, {6.f, 0.f, 1.f}, {0.f, 0.f, 1.f, 0.f});

    const auto stored = Reload<ShelfSaveData>();
    ASSERT_EQ(stored->ShelfData.size(), 1u);
    const ShelfModel& shelf = stored->ShelfData[0];
    EXPECT_EQ(shelf.Position, glm::vec3(6.f, 0.f, 1.f));
    EXPECT_EQ(shelf.Rotation, glm::quat(0.f, 0.f, 1.f, 0.f));
    ASSERT_EQ(shelf.PartitionModels.size(), 5u);
    EXPECT_EQ(shelf.PartitionModels[0].GoodsID, (Ids{21, 23, 19, 22, 20, 19, 22, 23}));
    EXPECT_EQ(shelf.PartitionModels[1].GoodsID, (Ids{14, 15, 16, 17, 13, 13, 13, 13}));
    EXPECT_TRUE(shelf.PartitionModels[2].GoodsID.empty());
    EXPECT_EQ(shelf.PartitionModels[3].GoodsID, (Ids{11, 8, 11, 7, 7, 9, 10, 9}));
    EXPECT_TRUE(shelf.PartitionModels[4].GoodsID.empty());

    shelves->RemoveGoodsFromShelf(0, 1, 13);
    EXPECT_EQ(Reload<ShelfSaveData>()->ShelfData[0].PartitionModels[1].GoodsID,
              (Ids{14, 15, 16, 17, 13, 13, 13}));
}

// Every update of a customer is written, its cart with it, so goods taken at a later shelf and the
// customer's place in the queue survive a restart.
TEST_F(StoreObjectRecordsTest, CustomerUpdatesReachTheStoreWithTheirCart) {
    auto customers = Reload<CustomerSaveData>();
    customers->SaveCustomerData(5, 2, {7}, {1.f, 0.f, 1.f}, {1.f, 0.f, 0.f, 0.f}, 1, 3, 4.5f);
    customers->SaveCustomerData(5, 2, {7, 9}, {2.f, 0.f, 8.f}, {0.f, 1.f, 0.f, 0.f}, 2, 4, 9.f);

    const auto stored = Reload<CustomerSaveData>();
    ASSERT_EQ(stored->Customers.size(), 1u);
    const CustomerModel& customer = stored->Customers[0];
    EXPECT_EQ(customer.JsonID(), 5);
    EXPECT_EQ(customer.ID, 2);
    EXPECT_EQ(customer.GoodsID, (Ids{7, 9}));
    EXPECT_EQ(customer.State, 2);
    EXPECT_EQ(customer.PathIndex, 4);
    EXPECT_EQ(customer.TravelDistance, 9.f);
    EXPECT_EQ(customer.Position, glm::vec3(2.f, 0.f, 8.f));

    EXPECT_TRUE(customers->RemoveCustomerData(5));
    EXPECT_TRUE(Reload<CustomerSaveData>()->Customers.empty());
}

TEST_F(StoreObjectRecordsTest, MovingABoxedShelfMovesOnlyItsOwnRecord) {
    auto furniture = Reload<FurniturePackData>();
    for (int id : {1, 2}) {
        auto pack = std::make_unique<ShelfPack>();
        pack->SetJsonID(id);
        pack->ID = 3;
        pack->Position = {static_cast<float>(id), 0.f, 0.f};
        furniture->AddFurniturePack(std::move(pack));
    }
    ShelfPack moved;
    moved.SetJsonID(2);
    moved.Position = {9.f, 0.f, 9.f};
    moved.Rotation = {0.f, 0.f, 1.f, 0.f};
    furniture->SavePackPosition(moved);

    const auto stored = Reload<FurniturePackData>();
    ASSERT_EQ(stored->FurniturePacks.size(), 2u);
    EXPECT_EQ(stored->FurniturePacks[0]->Position, glm::vec3(1.f, 0.f, 0.f));
    EXPECT_EQ(stored->FurniturePacks[1]->Position, glm::vec3(9.f, 0.f, 9.f));
    EXPECT_EQ(stored->FurniturePacks[1]->Rotation, glm::quat(0.f, 0.f, 1.f, 0.f));
    EXPECT_EQ(stored->FurniturePacks[1]->ID, 3);
    EXPECT_TRUE(furniture->ContainPack(1));
    EXPECT_TRUE(furniture->RemovePack(1));
    EXPECT_FALSE(furniture->ContainPack(1));
}

namespace restore {
std::vector<int> rebuilt;
bool Rebuild(const ShelfPack& pack) {
    rebuilt.push_back(pack.JsonID());
    return pack.ID != 99;
}
}  // namespace restore

// A saved pack the world cannot rebuild (no rebuilder, or its shelf row is gone) is skipped with a log
// line; its record stays.
TEST_F(StoreObjectRecordsTest, BoxedShelfIsRebuiltThroughTheWorldOrSkipped) {
    ShelfPack pack;
    pack.SetJsonID(3);
    pack.ID = 99;
    pack.ParseToObject({5.f, 0.f, 0.f});
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "shelf pack 3 (shelf 99) cannot be restored"));

    restore::rebuilt.clear();
    ShelfPack::SetRestorer(&restore::Rebuild);
    Logs().Clear();
    pack.ParseToObject({});
    EXPECT_EQ(restore::rebuilt, Ids{3});
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "cannot be restored"));

    pack.ID = 2;
    Logs().Clear();
    pack.ParseToObject({});
    DecorPack().ParseToObject({});
    EXPECT_EQ(restore::rebuilt, (Ids{3, 3}));
    EXPECT_TRUE(Logs().Entries().empty());
}

TEST_F(StoreObjectRecordsTest, StaffIdsReuseTheSmallestFreeOne) {
    auto staff = Reload<StaffSaveData>();
    EXPECT_EQ(staff->AddStaff(4, 1).JsonID(), 0);
    const AutoCashierModel& second = staff->AddStaff(5, 2);
    EXPECT_EQ(second.JsonID(), 1);
    EXPECT_EQ(second.NpcID, 5);
    EXPECT_EQ(second.SkinID, 2);
    EXPECT_EQ(second.CounterMachineID, 0);
    EXPECT_EQ(second.ExpireTime, -1);
    EXPECT_TRUE(staff->RemoveStaff(0));
    EXPECT_EQ(staff->AddStaff(6, 3).JsonID(), 0);

    const DateTime contractEnd(1, 1, 3, 21, 0, 0);
    staff->SaveExpiredTime(1, contractEnd);
    const auto stored = Reload<StaffSaveData>();
    ASSERT_EQ(stored->Staff.size(), 2u);
    const auto* cashier = dynamic_cast<AutoCashierModel*>(stored->Staff[0].get());
    ASSERT_NE(cashier, nullptr);
    EXPECT_EQ(DateTime::FromBinary(cashier->ExpireTime), contractEnd);
    EXPECT_TRUE(stored->ContainStaff(0));
    EXPECT_FALSE(stored->ContainStaff(2));
}

// Orders of one product share its id; the first found is the first ordered.
TEST_F(StoreObjectRecordsTest, OrdersAreFoundAndRemovedByProductInOrderOfOrdering) {
    auto orders = Reload<ShippingOrderData>();
    EXPECT_EQ(orders->GetRecordByID(7), nullptr);
    orders->AddShippingRecord(ShippingOrderRecord(7, DateTime(), 30.f, 1, "ItemPackSpawner"));
    orders->AddShippingRecord(ShippingOrderRecord(4, DateTime(), 20.f, 1, "ShelfPackSpawner"));
    orders->AddShippingRecord(ShippingOrderRecord(7, DateTime(), 60.f, 1, "ItemPackSpawner"));
    EXPECT_EQ(orders->GetRecordByID(7)->shipTime, 30.f);

    orders->RemoveShippingRecord(7);
    const auto stored = Reload<ShippingOrderData>();
    ASSERT_EQ(stored->ShippingOrderRecords().size(), 2u);
    EXPECT_EQ(stored->GetRecordByID(7)->shipTime, 60.f);
    EXPECT_EQ(stored->GetRecordByID(4)->spawnerType, "ShelfPackSpawner");
}

TEST_F(StoreObjectRecordsTest, ModelsExtensionKeepsTheFirstOfOneId) {
    std::vector<CustomerModel> customers;
    CustomerModel first;
    first.ID = 1;
    EXPECT_TRUE(ModelsExtension::Add(customers, 4, first));
    CustomerModel second;
    second.ID = 2;
    second.SetJsonID(9);
    EXPECT_FALSE(ModelsExtension::Add(customers, 4, second));
    EXPECT_EQ(second.JsonID(), 9);
    ASSERT_EQ(customers.size(), 1u);
    EXPECT_EQ(customers[0].ID, 1);
    EXPECT_EQ(customers[0].JsonID(), 4);
    int errors = 0;
    for (const auto& entry : Logs().Entries()) {
        errors +=
            entry.level == engine::LogLevel::Error && entry.message == "Data has exist in the old collection";
    }
    EXPECT_EQ(errors, 1);

    std::vector<std::unique_ptr<ItemPackModel>> packs;
    ModelsExtension::Add(packs, 2, std::make_unique<NormalPackModel>());
    ModelsExtension::Add(packs, 3, std::make_unique<BlindBoxPackModel>());
    ItemPackModel* found = nullptr;
    EXPECT_TRUE(ModelsExtension::TryGetValue(packs, 3, found));
    EXPECT_NE(dynamic_cast<BlindBoxPackModel*>(found), nullptr);
    EXPECT_TRUE(ModelsExtension::Remove(packs, 3));
    EXPECT_FALSE(ModelsExtension::TryGetValue(packs, 3, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_TRUE(ModelsExtension::ContainsKey(packs, 2));
}

}  // namespace
