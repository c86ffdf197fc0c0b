#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/RecordTestWorld.h"
#include "game/data/SaveDataService.h"
#include "game/data/models/ShelfPack.h"

namespace {

using engine::DateTime;

// Which operations write their record through at once, which hold the change until the record's next
// save, and which find nothing and write nothing.
struct SaveRule {
    const char* name;
    std::function<void(SaveDataService&)> act;
    const char* key;
    int writes;
};

const std::vector<SaveRule> kRules = {
    // Store objects (the store below holds carton 1 of item 5, blind box 2, shelf 0 of four levels,
    // customer 3, boxed shelf 4, cashier 0 and an order of product 7).
    {"NewCarton", [](SaveDataService& s) { s.PackageSaveData->CreateNormalPackData(9, {}, 5, 1); },
     "PackageDataSave", 1},
    {"CartonIdTaken", [](SaveDataService& s) { s.PackageSaveData->CreateBlindBoxPackData(1, {}, 1); },
     "PackageDataSave", 0},
    {"CartonMoved",
     [](SaveDataService& s) {
         s.PackageSaveData->SavePackPosition(1, {1, 0, 0}, {});
     },
     "PackageDataSave", 1},
    {"UnknownCartonMoved", [](SaveDataService& s) { s.PackageSaveData->SavePackPosition(8, {}, {}); },
     "PackageDataSave", 0},
    {"ItemRevealed", [](SaveDataService& s) { s.PackageSaveData->RevealItem(2, 4); }, "PackageDataSave", 1},
    {"RevealPastFull",
     [](SaveDataService& s) {
         s.PackageSaveData->RevealAllPack(2, {1, 2, 3});
     },
     "PackageDataSave", 0},
    {"GoodsTakenFromCarton", [](SaveDataService& s) { s.PackageSaveData->RemoveGoodsFromPack(1, 5); },
     "PackageDataSave", 1},
    {"AbsentGoodsTakenFromCarton", [](SaveDataService& s) { s.PackageSaveData->RemoveGoodsFromPack(1, 4); },
     "PackageDataSave", 1},
    {"GoodsTakenFromUnknownCarton", [](SaveDataService& s) { s.PackageSaveData->RemoveGoodsFromPack(8, 5); },
     "PackageDataSave", 0},
    {"CartonTrashed", [](SaveDataService& s) { EXPECT_TRUE(s.PackageSaveData->RemovePack(1)); },
     "PackageDataSave", 0},
    {"ShelfMoved",
     [](SaveDataService& s) {
         s.ShelfSaveData->SaveShelfData(0, 0, 4, {2, 0, 0}, {});
     },
     "ShelfDataSave", 1},
    {"GoodsPlaced", [](SaveDataService& s) { s.ShelfSaveData->AddGoodsToShelf(0, 2, 5); }, "ShelfDataSave",
     1},
    {"GoodsPlacedOnAnotherShelfsLevel",
     [](SaveDataService& s) { s.ShelfSaveData->AddGoodsToShelf(0, -1, 5); }, "ShelfDataSave", 0},
    {"GoodsPlacedPastTheStoredLevels", [](SaveDataService& s) { s.ShelfSaveData->AddGoodsToShelf(0, 4, 5); },
     "ShelfDataSave", 0},
    {"AbsentGoodsTakenFromShelf", [](SaveDataService& s) { s.ShelfSaveData->RemoveGoodsFromShelf(0, 2, 5); },
     "ShelfDataSave", 1},
    {"CustomerUpdated",
     [](SaveDataService& s) { s.CustomerSaveData->SaveCustomerData(3, 1, {4}, {}, {}, 2, 0, 1.f); },
     "CustomerDataSave", 1},
    {"CustomerLeft", [](SaveDataService& s) { EXPECT_TRUE(s.CustomerSaveData->RemoveCustomerData(3)); },
     "CustomerDataSave", 1},
    {"UnknownCustomerLeft",
     [](SaveDataService& s) { EXPECT_FALSE(s.CustomerSaveData->RemoveCustomerData(8)); }, "CustomerDataSave",
     0},
    {"BoxedShelfAgain",
     [](SaveDataService& s) {
         auto pack = std::make_unique<ShelfPack>();
         pack->SetJsonID(4);
         s.FurniturePackData->AddFurniturePack(std::move(pack));
     },
     "FurnitureSaveData", 0},
    {"BoxedShelfUnpacked", [](SaveDataService& s) { EXPECT_TRUE(s.FurniturePackData->RemovePack(4)); },
     "FurnitureSaveData", 1},
    {"CashierContractSet",
     [](SaveDataService& s) { s.StaffSaveData->SaveExpiredTime(0, DateTime(1, 1, 2, 9, 0, 0)); },
     "StaffSaveData", 1},
    {"UnknownCashierContractSet", [](SaveDataService& s) { s.StaffSaveData->SaveExpiredTime(5, DateTime()); },
     "StaffSaveData", 0},
    {"CashierDismissed", [](SaveDataService& s) { EXPECT_TRUE(s.StaffSaveData->RemoveStaff(0)); },
     "StaffSaveData", 1},
    {"OrderArrived", [](SaveDataService& s) { s.ShippingOrderData->RemoveShippingRecord(7); },
     "ShippingOrderData", 1},
    {"UnknownOrderArrived", [](SaveDataService& s) { s.ShippingOrderData->RemoveShippingRecord(8); },
     "ShippingOrderData", 0},
    {"OrdersReplaced", [](SaveDataService& s) { s.ShippingOrderData->SetAllRecords({}); },
     "ShippingOrderData", 1},
    // Progress.
    {"LicenceBought", [](SaveDataService& s) { s.LicenseSaveData->SaveLicense(3); }, "LicenseSave", 1},
    {"LicenceOwned", [](SaveDataService& s) { s.LicenseSaveData->SaveLicense(0); }, "LicenseSave", 0},
    {"ExpansionOwned", [](SaveDataService& s) { s.LicenseSaveData->SaveExpandLicense(2); }, "LicenseSave", 0},
    {"CounterBought", [](SaveDataService& s) { s.LicenseSaveData->SaveCounterLicense(1); }, "LicenseSave", 1},
    {"CashierLicenceOwned", [](SaveDataService& s) { s.LicenseSaveData->SaveCashierLicense(1); },
     "LicenseSave", 0},
    {"OwnedWallEquipped", [](SaveDataService& s) { s.StoreDecorSaveData->SaveInnerWallID(0); },
     "StoreDecorSave", 1},
    {"SensitivitySet", [](SaveDataService& s) { s.OtherSettingsData->SaveSensitivity(0.2f); },
     "OtherSettingsDataSave", 1},
    {"PriceSet", [](SaveDataService& s) { s.ItemPriceData->SetItemPrice(7, 3.f); }, "PriceDataSave", 1},
    {"ClockStored",
     [](SaveDataService& s) { s.GameClockSaveData->SaveGameTime(DateTime(1, 1, 1, 12, 0, 0)); },
     "GameClockSave", 1},
    {"StoreOpened", [](SaveDataService& s) { s.GameClockSaveData->SetStoreOpenState(true); }, "GameClockSave",
     1},
    {"NewDay", [](SaveDataService& s) { s.StatisticalSaveData->ResetTodayRevenueData(1); }, "StatisticalData",
     1},
    {"CustomerServed", [](SaveDataService& s) { s.StatisticalSaveData->AddServedCustomer(1); },
     "StatisticalData", 1},
    {"FirstRunMarked", [](SaveDataService& s) { s.PlayerSaveData->MarkInitFirstTime(); }, "PlayerSave", 1},
};

class SaveRuleTest : public testing_support::RecordTestWorld,
                     public ::testing::WithParamInterface<SaveRule> {};

TEST_P(SaveRuleTest, WritesItsRecordOnlyWhenTheRuleSays) {
    SaveDataService saves;
    saves.OnInitialize();
    saves.PackageSaveData->CreateNormalPackData(1, {}, 5, 1);
    saves.PackageSaveData->CreateBlindBoxPackData(2, {}, 2);
    saves.PackageSaveData->RevealAllPack(2, {1, 2, 3, 4, 5, 6});
    saves.ShelfSaveData->SaveShelfData(0, 0, 4, {}, {});
    saves.CustomerSaveData->SaveCustomerData(3, 1, {}, {}, {}, 1, 0, 0.f);
    auto pack = std::make_unique<ShelfPack>();
    pack->SetJsonID(4);
    saves.FurniturePackData->AddFurniturePack(std::move(pack));
    saves.StaffSaveData->AddStaff(1, 1);
    saves.ShippingOrderData->AddShippingRecord(
        ShippingOrderRecord(7, DateTime(), 10.f, 1, "ItemPackSpawner"));
    saves.LicenseSaveData->SaveExpandLicense(2);
    saves.LicenseSaveData->SaveCashierLicense(1);
    Store().ResetCounts();

    GetParam().act(saves);

    EXPECT_EQ(Store().WritesOf(GetParam().key), GetParam().writes);
    EXPECT_EQ(Store().Writes(), GetParam().writes) << "another record was written";
}

INSTANTIATE_TEST_SUITE_P(Operations, SaveRuleTest, ::testing::ValuesIn(kRules),
                         [](const ::testing::TestParamInfo<SaveRule>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
