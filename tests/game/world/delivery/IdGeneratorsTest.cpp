/*
 * Checks how each id generator picks the next free id from saved records. Two routes are compared:
 * a generator object, which keeps a current id and moves on with each call, and a static function,
 * which works from the list alone. They can start from different places, so for the same records
 * they may give different ids. The tests save records with chosen ids, sometimes between two
 * calls, and check that taken ids are skipped.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/RecordTestWorld.h"
#include "game/data/models/ShelfPack.h"
#include "game/data/records/CustomerSaveData.h"
#include "game/data/records/FurniturePackData.h"
#include "game/data/records/PackageSaveData.h"
#include "game/data/records/ShelfSaveData.h"
#include "game/data/records/StaffSaveData.h"
#include "game/world/delivery/CustomerIDGenerator.h"
#include "game/world/delivery/FurnitureIDGenerator.h"
#include "game/world/delivery/PackIdGenerator.h"
#include "game/world/delivery/ShelfIdGenerator.h"
#include "game/world/delivery/StaffIDGenerator.h"

namespace {

class IdGeneratorsTest : public testing_support::RecordTestWorld {
protected:
    // The two ids are separate: packID is the goods row a generator starts from, jsonID is the id
    // that must stay unique.
    void Carton(PackageSaveData& packages, int jsonID, int packID) {
        packages.CreateNormalPackData(jsonID, glm::vec3(0.f), 4, packID);
    }
    void Customer(CustomerSaveData& customers, int jsonID) {
        customers.SaveCustomerData(jsonID, 1, {}, glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f), 1, 0, 0.f);
    }
    // Ownership of the pack moves into the record; several packs may share one shelfID but need
    // different jsonIDs.
    void Furniture(FurniturePackData& furniture, int jsonID, int shelfID) {
        auto pack = std::make_unique<ShelfPack>();
        pack->SetJsonID(jsonID);
        pack->ID = shelfID;
        furniture.AddFurniturePack(std::move(pack));
    }
    void Shelf(ShelfSaveData& shelves, int jsonID) {
        shelves.SaveShelfData(jsonID, 1, 4, glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
    }
};

// A carton generator counts from the largest pack row, not from the largest JsonID, so it must skip
// every id a saved carton holds, also one saved after it was made.
TEST_F(IdGeneratorsTest, CartonIdsSkipEverySavedIdIncludingCartonsSavedLater) {
    auto packages = Reload<PackageSaveData>();
    Carton(*packages, 1, 5);
    Carton(*packages, 2, 7);
    Carton(*packages, 8, 5);

    PackIdGenerator fresh(packages->PackData);
    // The largest row is 7, so the first candidate is 8; the third carton holds that JsonID, which
    // leaves 9.
    EXPECT_EQ(fresh.currentID, 7);
    EXPECT_EQ(fresh.GetID(), 9);
    EXPECT_EQ(fresh.GetID(), 10);

    // Another delivery's carton is saved under the ids this generator would give next.
    Carton(*packages, 11, 3);
    Carton(*packages, 12, 3);
    // The generator stood at 10, and 11 and 12 were saved since. Getting 13 shows that the saved
    // list is consulted at each call, not copied when the generator is made.
    EXPECT_EQ(fresh.GetID(), 13);

    PackIdGenerator another(packages->PackData);
    // 9 and 10 were handed out above but never saved, so they still count as free: an id is
    // reserved only once its carton is in the record.
    EXPECT_EQ(another.GetID(), 9) << "a fresh generator takes the lowest free id above the largest row";
    // The static route ignores the gap at 9 and goes one past 12, the largest and also the last
    // saved JsonID.
    EXPECT_EQ(PackIdGenerator::GenNextID(packages->PackData), 13);

    const std::vector<std::unique_ptr<ItemPackModel>> none;
    // With no cartons the count starts at 0, and the first id given is 1.
    EXPECT_EQ(PackIdGenerator(none).GetID(), 1);
}

TEST_F(IdGeneratorsTest, CustomersCountFromZeroPastTheLastRunsCustomers) {
    auto customers = Reload<CustomerSaveData>();
    Customer(*customers, 1);
    Customer(*customers, 2);

    CustomerIDGenerator generator(customers->Customers);
    // Counting up from 0, ids 1 and 2 are taken, so 3 comes first; 4 is then saved and the next
    // call moves on to 5.
    EXPECT_EQ(generator.GetID(), 3);
    Customer(*customers, 4);
    EXPECT_EQ(generator.GetID(), 5);
    EXPECT_EQ(CustomerIDGenerator::GenNextID(customers->Customers), 5);
}

TEST_F(IdGeneratorsTest, FurnitureContainersTakeTheLowestFreeId) {
    auto furniture = Reload<FurniturePackData>();
    // An empty record gives 0, so unlike carton ids these start at zero.
    EXPECT_EQ(FurnitureIDGenerator::GenNextID(furniture->FurniturePacks), 0);
    for (const int id : {0, 1, 3}) {
        Furniture(*furniture, id, 6);
    }
    // With 0, 1 and 3 taken the gap at 2 is filled first; once it is saved, the next free id is 4.
    EXPECT_EQ(FurnitureIDGenerator::GenNextID(furniture->FurniturePacks), 2);
    Furniture(*furniture, 2, 6);
    EXPECT_EQ(FurnitureIDGenerator::GenNextID(furniture->FurniturePacks), 4);

    FurnitureIDGenerator generator(furniture->FurniturePacks);
    EXPECT_EQ(generator.currentID, 6) << "the largest shelf row of the saved packs";
    // The object counts from shelf row 6 and gives 7, although the static function would give 4
    // for the same packs.
    EXPECT_EQ(generator.GetID(), 7);
}

TEST_F(IdGeneratorsTest, ShelvesFollowTheLastSavedShelf) {
    auto shelves = Reload<ShelfSaveData>();
    Shelf(*shelves, 0);
    Shelf(*shelves, 5);
    Shelf(*shelves, 3);
    Shelf(*shelves, 4);
    // The order of saving matters here: the start is the last entry, not the largest id.
    EXPECT_EQ(ShelfIdGenerator::GenNextID(shelves->ShelfData), 6) << "after 4, past the taken 5";

    ShelfIdGenerator generator(shelves->ShelfData);
    EXPECT_EQ(generator.currentID, 4);
    EXPECT_EQ(generator.GetID(), 6);
}

TEST_F(IdGeneratorsTest, WithoutASavedShelfTheNextShelfIdIsZeroAndTheBrokenStartIsLogged) {
    const std::vector<ShelfModel> none;
    EXPECT_EQ(ShelfIdGenerator::GenNextID(none), 0);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "no shelf is saved"));
}

TEST_F(IdGeneratorsTest, StaffIdsCountFromTheNumberOfHiredStaff) {
    auto staff = Reload<StaffSaveData>();
    staff->AddStaff(1, 1);
    staff->AddStaff(1, 2);
    StaffIDGenerator generator(staff->Staff);
    // The start is the number of staff, 2, so the object gives 3 while the static function gives 2
    // itself.
    EXPECT_EQ(generator.currentID, 2);
    EXPECT_EQ(generator.GetID(), 3);
    EXPECT_EQ(StaffIDGenerator::GenNextID(staff->Staff), 2);
}

}  // namespace
