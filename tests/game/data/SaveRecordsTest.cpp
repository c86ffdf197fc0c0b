#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/serial/Json.h"
#include "engine/text/DateTime.h"
#include "game/data/RecordTestWorld.h"
#include "game/data/SaveDataService.h"
#include "game/data/models/BlindBoxPackModel.h"
#include "game/data/models/DecorPack.h"
#include "game/data/models/NormalPackModel.h"
#include "game/data/models/ShelfPack.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

const glm::vec3 kPosition{1.5f, 0.f, -2.f};
const glm::quat kRotation{0.5f, -0.5f, 0.25f, 0.75f};  // w, x, y, z

struct RecordCase {
    const char* name;
    const char* key;
    std::function<std::unique_ptr<BaseObjectData<>>()> make;
    // Gives every member a value other than its default.
    std::function<void(BaseObjectData<>&)> fill;
    const char* stored;
};

template <class Record>
RecordCase Case(const char* key, std::function<void(Record&)> fill, const char* stored) {
    return RecordCase{key, key, [] { return std::make_unique<Record>(); },
                      [fill](BaseObjectData<>& record) { fill(static_cast<Record&>(record)); }, stored};
}

const std::vector<RecordCase> kRecords = {
    Case<PlayerSaveData>(
        "PlayerSave",
        [](PlayerSaveData& r) {
            r.MarkInitFirstTime();
            r.AddExp(1234);
            r.SetPlayerInfos(GenderEnum::Female, "Mira", 3);
            r.SetStoreName("Corner Shop");
        },
        R"({"initFirstTime":true,"exp":1234,"name":"Mira","gender":1,"idSpriteNPC":3,"storeName":"Corner Shop"})"),
    Case<StoreDecorSaveData>(
        "StoreDecorSave",
        [](StoreDecorSaveData& r) {
            r.SaveInnerWallID(2);
            r.SaveOuterWallID(3);
            r.SaveCeilingID(4);
            r.SaveFloorID(5);
            r.SaveBannerID(6);
            r.SaveLedID(7);
        },
        R"({"innerWallID":2,"ownedInnerWallIDs":[0,2],"outerWallID":3,"ownedOuterWallIDs":[0,3],)"
        R"("ceilingID":4,"ownedCeilingIDs":[0,4],"floorID":5,"ownedFloorIDs":[0,5],"bannerID":6,)"
        R"("ownedBannerIDs":[0,6],"ledID":7,"ownedLedIDs":[0,7]})"),
    Case<LicenseSaveData>(
        "LicenseSave",
        [](LicenseSaveData& r) {
            r.SaveLicense(5);
            r.SaveLicense(2);
            r.SaveCashierLicense(1);
            r.SaveExpandLicense(3);
            r.SaveExpandLicense(1);
            r.SaveCounterLicense(2);
        },
        R"({"store1License":[0,2,5],"cashierLicense":[1],"expandLicense":[3,1],"counterLicense":[2]})"),
    Case<OtherSettingsData>(
        "OtherSettingsDataSave",
        [](OtherSettingsData& r) {
            r.SaveSensitivity(0.75f);
            r.SetFastOpenBlindBoxState(true);
        },
        R"({"cameraSensitivity":0.75,"fastOpenBlindBox":true})"),
    Case<ItemPriceData>(
        "PriceDataSave",
        [](ItemPriceData& r) {
            r.SetItemPrice(7, 2.5f);
            r.SetItemPrice(3, 11.25f);
        },
        R"({"ItemPrice":[{"itemID":7,"price":2.5},{"itemID":3,"price":11.25}]})"),
    Case<CashierSaveData>(
        "CashierDataSave",
        [](CashierSaveData& r) {
            CashierMachineModel& machine = r.CounterData.emplace_back();
            machine.SetJsonID(1);
            machine.Position = kPosition;
            machine.Rotation = kRotation;
            machine.ID = 2;
            machine.MaxSlot = 6;
        },
        R"({"CounterData":[{"<JsonID>k__BackingField":1,"Position":{"x":1.5,"y":0.0,"z":-2.0},)"
        R"("Rotation":{"x":-0.5,"y":0.25,"z":0.75,"w":0.5},"ID":2,"MaxSlot":6}]})"),
    Case<DecorSaveData>(
        "DecorDataSave",
        [](DecorSaveData& r) {
            MoveableObjectModel& decor = r.DecorData.emplace_back();
            decor.SetJsonID(4);
            decor.Position = kPosition;
        },
        R"({"DecorData":[{"<JsonID>k__BackingField":4,"Position":{"x":1.5,"y":0.0,"z":-2.0},)"
        R"("Rotation":{"x":0.0,"y":0.0,"z":0.0,"w":0.0}}]})"),
    Case<PackageSaveData>(
        "PackageDataSave",
        [](PackageSaveData& r) {
            r.CreateNormalPackData(3, kPosition, 5, 4);
            r.CreateBlindBoxPackData(9, {0.5f, 1.f, 0.25f}, 12);
            r.RevealItem(9, 21);
            r.SavePackPosition(3, kPosition, kRotation);
        },
        R"({"PackData":[{"$type":"NormalPackModel","<JsonID>k__BackingField":3,)"
        R"("Position":{"x":1.5,"y":0.0,"z":-2.0},"Rotation":{"x":-0.5,"y":0.25,"z":0.75,"w":0.5},)"
        R"("ID":4,"ItemIds":[5,5,5,5,5,5,5,5]},{"$type":"BlindBoxPackModel","<JsonID>k__BackingField":9,)"
        R"("Position":{"x":0.5,"y":1.0,"z":0.25},"Rotation":{"x":0.0,"y":0.0,"z":0.0,"w":0.0},)"
        R"("ID":12,"ItemIds":[21]}]})"),
    Case<ShelfSaveData>(
        "ShelfDataSave",
        [](ShelfSaveData& r) {
            r.SaveShelfData(1, 2, 2, kPosition, kRotation);
            r.AddGoodsToShelf(1, 1, 6);
        },
        R"({"ShelfData":[{"<JsonID>k__BackingField":1,"Position":{"x":1.5,"y":0.0,"z":-2.0},)"
        R"("Rotation":{"x":-0.5,"y":0.25,"z":0.75,"w":0.5},"ID":2,)"
        R"("PartitionModels":[{"GoodsID":[]},{"GoodsID":[6]}]}]})"),
    Case<CustomerSaveData>(
        "CustomerDataSave",
        [](CustomerSaveData& r) {
            r.SaveCustomerData(2, 5, {7, 8}, kPosition, kRotation, 2, 1, 12.5f);
        },
        R"({"Customers":[{"<JsonID>k__BackingField":2,"ID":5,"TravelDistance":12.5,"PathIndex":1,)"
        R"("GoodsID":[7,8],"State":2,"Position":{"x":1.5,"y":0.0,"z":-2.0},)"
        R"("Rotation":{"x":-0.5,"y":0.25,"z":0.75,"w":0.5}}]})"),
    Case<GameClockSaveData>(
        "GameClockSave",
        [](GameClockSaveData& r) {
            r.SaveGameTime(DateTime(1, 1, 4, 17, 30, 0));
            r.SetStoreOpenState(true);
        },
        // Three days and 17.5 hours in ticks: the unspecified kind stores them bare.
        R"({"storeOpen":true,"lastTime":3222000000000})"),
    Case<ShippingOrderData>(
        "ShippingOrderData",
        [](ShippingOrderData& r) {
            r.AddShippingRecord(ShippingOrderRecord(7, DateTime(2026, 1, 1, 10, 0, 0, DateTimeKind::Local),
                                                    90.f, 1, "ItemPackSpawner"));
        },
        // A local time (the test clock's offset is 0) is its UTC ticks with bit 63 set.
        R"({"shippingOrderRecords":[{"idProduct":7,"productStartShippingDate":-8584343452854775808,)"
        R"("shipTime":90.0,"spawnerType":"ItemPackSpawner","productPackQuantity":1}]})"),
    Case<StaffSaveData>(
        "StaffSaveData",
        [](StaffSaveData& r) {
            r.AddStaff(2, 3);
            r.SaveExpiredTime(0, DateTime(1, 1, 2, 21, 0, 0));
        },
        R"({"Staff":[{"$type":"AutoCashierModel","<JsonID>k__BackingField":0,"NpcID":2,"SkinID":3,)"
        R"("CounterMachineID":0,"ExpireTime":1620000000000}]})"),
    Case<StatisticalSaveData>(
        "StatisticalData",
        [](StatisticalSaveData& r) {
            r.AddTodayIncome(40.5f);
            r.AddTodayProfit(12.25f);
            r.AddTodayExpense(8.f);
            r.AddServedCustomer(3);
            r.ResetTodayRevenueData(2);
        },
        R"({"todayRevenueData":{"day":2,"serveCustomer":0,"income":0.0,"expense":0.0,"profit":0.0},)"
        R"("yesterdayRevenueData":{"day":0,"serveCustomer":3,"income":40.5,"expense":8.0,"profit":12.25}})"),
    Case<FurniturePackData>(
        "FurnitureSaveData",
        [](FurniturePackData& r) {
            auto shelf = std::make_unique<ShelfPack>();
            shelf->SetJsonID(1);
            shelf->ID = 2;
            shelf->Position = kPosition;
            shelf->Rotation = kRotation;
            r.AddFurniturePack(std::move(shelf));
            auto decor = std::make_unique<DecorPack>();
            decor->SetJsonID(3);
            r.AddFurniturePack(std::move(decor));
        },
        R"({"FurniturePacks":[{"$type":"ShelfPack","<JsonID>k__BackingField":1,)"
        R"("Position":{"x":1.5,"y":0.0,"z":-2.0},"Rotation":{"x":-0.5,"y":0.25,"z":0.75,"w":0.5},"ID":2},)"
        R"({"$type":"DecorPack","<JsonID>k__BackingField":3,"Position":{"x":0.0,"y":0.0,"z":0.0},)"
        R"("Rotation":{"x":0.0,"y":0.0,"z":0.0,"w":0.0},"ID":0}]})"),
};

class RecordRoundTripTest : public testing_support::RecordTestWorld,
                            public ::testing::WithParamInterface<RecordCase> {};

// The stored form is the one the Parts fix, every member differs from its default, and a record loaded
// from it writes it back unchanged, so every member survived the trip with its value and kind.
TEST_P(RecordRoundTripTest, EveryMemberSurvivesSaveAndReload) {
    const RecordCase& record = GetParam();

    auto defaults = record.make();
    defaults->Init();
    EXPECT_EQ(defaults->PrefString(), record.key);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(record.key)) << "loading wrote the record";
    defaults->Save();
    const auto defaultJson = engine::ParseJson(Stored(record.key));
    engine::PlayerPrefs::DeleteKey(record.key);

    auto original = record.make();
    original->Init();
    record.fill(*original);
    original->Save();
    const std::string stored = Stored(record.key);
    EXPECT_EQ(stored, record.stored);

    auto reloaded = record.make();
    reloaded->Init();
    reloaded->Save();
    EXPECT_EQ(Stored(record.key), stored);

    const auto storedJson = engine::ParseJson(stored);
    ASSERT_TRUE(defaultJson && storedJson);
    for (const auto& [member, value] : storedJson->items()) {
        EXPECT_NE(value, (*defaultJson)[member]) << member << " kept its default, so its trip proves nothing";
    }
    EXPECT_EQ(storedJson->size(), defaultJson->size());
}

INSTANTIATE_TEST_SUITE_P(AllFifteen, RecordRoundTripTest, ::testing::ValuesIn(kRecords),
                         [](const ::testing::TestParamInfo<RecordCase>& info) {
                             return std::string(info.param.name);
                         });

class SaveRecordsTest : public testing_support::RecordTestWorld {
protected:
    // Every record saved with the values of its round-trip case.
    void SaveEveryRecord() {
        for (const RecordCase& record : kRecords) {
            auto filled = record.make();
            filled->Init();
            record.fill(*filled);
            filled->Save();
        }
    }
};

TEST_F(SaveRecordsTest, LoadingWritesNothingAndReadsTheRecordsInOrder) {
    const std::vector<std::string> order = {
        "PlayerSave",    "StoreDecorSave",   "LicenseSave",      "OtherSettingsDataSave",
        "PriceDataSave", "CashierDataSave",  "DecorDataSave",    "PackageDataSave",
        "ShelfDataSave", "CustomerDataSave", "GameClockSave",    "ShippingOrderData",
        "StaffSaveData", "StatisticalData",  "FurnitureSaveData"};

    // First start: nothing stored, nothing written, every record at its defaults.
    SaveDataService fresh;
    fresh.OnInitialize();
    EXPECT_EQ(Store().Writes(), 0);
    EXPECT_EQ(Store().Reads(), order);
    EXPECT_EQ(fresh.PlayerSaveData->PlayerName(), "Elegant Owner");

    // A later start, with every record stored and one of them broken.
    SaveEveryRecord();
    engine::PlayerPrefs::SetString("ShelfDataSave", R"({"ShelfData": [{"ID": "two"}]})");
    Store().ResetCounts();
    SaveDataService service;
    service.OnInitialize();
    EXPECT_EQ(Store().Writes(), 0);
    EXPECT_EQ(Store().Reads(), order);
    EXPECT_EQ(service.PlayerSaveData->GetCurrentExp(), 1234);
    EXPECT_EQ(service.StaffSaveData->Staff.size(), 1u);
    EXPECT_TRUE(service.ShelfSaveData->ShelfData.empty());

    service.LicenseSaveData->SaveLicense(9);
    EXPECT_EQ(Store().Writes(), 1) << "a change writes its own record only";
}

TEST_F(SaveRecordsTest, MembersTheTextLacksKeepTheirDefaults) {
    engine::PlayerPrefs::SetString("PlayerSave", R"({"exp": 12, "storeName": null})");
    engine::PlayerPrefs::SetString("LicenseSave", R"({"cashierLicense": [4]})");
    engine::PlayerPrefs::SetString("StatisticalData", R"({"todayRevenueData": {"day": 3, "income": 2.5}})");
    engine::PlayerPrefs::SetString("PackageDataSave",
                                   R"({"PackData": [{"$type": "NormalPackModel", "ID": 6}]})");

    const auto player = Reload<PlayerSaveData>();
    EXPECT_EQ(player->GetCurrentExp(), 12);
    EXPECT_EQ(player->PlayerName(), "Elegant Owner");
    EXPECT_EQ(player->StoreName(), "Lumo store");
    EXPECT_FALSE(player->InitFirstTime());

    const auto licenses = Reload<LicenseSaveData>();
    EXPECT_EQ(licenses->Store1License(), std::vector<int>{0});
    EXPECT_EQ(licenses->CashierLicense(), std::vector<int>{4});

    const auto statistics = Reload<StatisticalSaveData>();
    EXPECT_EQ(statistics->TodayRevenueData().day, 3);
    EXPECT_EQ(statistics->TodayRevenueData().income, 2.5f);
    EXPECT_EQ(statistics->TodayRevenueData().profit, 0.f);
    EXPECT_EQ(statistics->YesterdayRevenueData().day, 0);
    EXPECT_EQ(statistics->YesterdayRevenueData().income, 0.f);

    const auto packages = Reload<PackageSaveData>();
    ASSERT_EQ(packages->PackData.size(), 1u);
    const ItemPackModel& pack = *packages->PackData[0];
    EXPECT_EQ(pack.ID, 6);
    EXPECT_EQ(pack.JsonID(), 0);
    EXPECT_TRUE(pack.ItemIds.empty());
    EXPECT_EQ(pack.Rotation, glm::quat(0.f, 0.f, 0.f, 0.f));
}

// A text that does not read as a whole applies nothing, and survives the next save under its own key.
TEST_F(SaveRecordsTest, BrokenRecordLoadsDefaultsAndIsKeptAsideBeforeTheNextSave) {
    const std::vector<std::string> broken = {
        R"({"exp": 40, "name": "Bob")",        // cut off
        R"({"name": "Bob", "exp": "forty"})",  // a good member before a wrong one
        R"(["Bob", 40])",                      // not an object
        R"({"name": "Bob", "gender": 1.5})",   // a number of the wrong kind
        R"({"name": "Bob", "exp": 1e400})",    // a number no double holds
    };
    for (const std::string& text : broken) {
        SCOPED_TRACE(text);
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::SetString("PlayerSave", text);
        Store().ResetCounts();
        Logs().Clear();

        const auto player = Reload<PlayerSaveData>();
        EXPECT_EQ(player->PlayerName(), "Elegant Owner");
        EXPECT_EQ(player->GetCurrentExp(), 0);
        EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "PlayerSave does not read"));
        EXPECT_EQ(Store().Writes(), 0);
        EXPECT_EQ(Stored("PlayerSave"), text);

        player->AddExp(3);
        EXPECT_EQ(Stored("PlayerSave.corrupt"), text);
        EXPECT_EQ(engine::ParseJson(Stored("PlayerSave")).value()["exp"], 3);

        player->AddExp(1);
        EXPECT_EQ(Store().WritesOf("PlayerSave.corrupt"), 1) << "kept once, not rewritten by every save";
    }
}

TEST_F(SaveRecordsTest, BrokenRecordIsNotReplacedWhileItsTextCannotBeKept) {
    engine::PlayerPrefs::SetString("PlayerSave", "{broken");
    Store().Refuse("PlayerSave.corrupt");

    const auto player = Reload<PlayerSaveData>();
    player->AddExp(3);

    EXPECT_EQ(Stored("PlayerSave"), "{broken");
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "PlayerSave not saved"));
}

TEST_F(SaveRecordsTest, PolymorphicListsKeepEachElementsTypeAndSkipUnknownOnes) {
    engine::PlayerPrefs::SetString(
        "PackageDataSave",
        R"({"PackData": [{"$type": "BlindBoxPackModel", "<JsonID>k__BackingField": 1, "ItemIds": [4]},
                         {"$type": "System.Diagnostics.Process", "<JsonID>k__BackingField": 2},
                         null,
                         {"$type": "NormalPackModel", "<JsonID>k__BackingField": 3}]})");
    engine::PlayerPrefs::SetString(
        "FurnitureSaveData",
        R"({"FurniturePacks": [{"$type": "DecorPack", "<JsonID>k__BackingField": 1},
                               {"$type": "ShelfPack", "<JsonID>k__BackingField": 2, "ID": 4}]})");
    engine::PlayerPrefs::SetString(
        "StaffSaveData",
        R"({"Staff": [{"$type": "AutoCashierModel", "<JsonID>k__BackingField": 5, "NpcID": 2}]})");

    const auto packages = Reload<PackageSaveData>();
    ASSERT_EQ(packages->PackData.size(), 2u);
    EXPECT_NE(dynamic_cast<BlindBoxPackModel*>(packages->PackData[0].get()), nullptr);
    EXPECT_EQ(packages->PackData[0]->ItemIds, std::vector<int>{4});
    EXPECT_NE(dynamic_cast<NormalPackModel*>(packages->PackData[1].get()), nullptr);
    EXPECT_EQ(packages->PackData[1]->JsonID(), 3);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "System.Diagnostics.Process"));

    const auto furniture = Reload<FurniturePackData>();
    ASSERT_EQ(furniture->FurniturePacks.size(), 2u);
    EXPECT_NE(dynamic_cast<DecorPack*>(furniture->FurniturePacks[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<ShelfPack*>(furniture->FurniturePacks[1].get()), nullptr);

    const auto staff = Reload<StaffSaveData>();
    ASSERT_EQ(staff->Staff.size(), 1u);
    const auto* cashier = dynamic_cast<AutoCashierModel*>(staff->Staff[0].get());
    ASSERT_NE(cashier, nullptr);
    EXPECT_EQ(cashier->NpcID, 2);
}

// A local time is read back on the clock in force at reading: the same instant, other local hours. A
// game time is read back as it was written.
TEST_F(SaveRecordsTest, DateTimesCrossAChangeOfUtcOffset) {
    Clock().SetOffset(std::chrono::hours(2));
    const DateTime ordered = DateTime::Now();
    ASSERT_EQ(ordered.Kind(), DateTimeKind::Local);
    const DateTime orderedUtc = ordered.ToUniversalTime();
    auto orders = Reload<ShippingOrderData>();
    orders->AddShippingRecord(ShippingOrderRecord(3, ordered, 60.f, 1, "ShelfPackSpawner"));
    auto clock = Reload<GameClockSaveData>();
    const DateTime gameTime(1, 1, 2, 20, 15, 0);
    clock->SaveGameTime(gameTime);

    Clock().SetOffset(std::chrono::hours(-5));
    const DateTime readBack =
        DateTime::FromBinary(Reload<ShippingOrderData>()->GetRecordByID(3)->productStartShippingDate);
    EXPECT_EQ(readBack.Kind(), DateTimeKind::Local);
    EXPECT_EQ(readBack.ToUniversalTime().Ticks(), orderedUtc.Ticks());
    EXPECT_EQ(ordered - readBack, engine::TimeSpan(7, 0, 0));

    const DateTime gameTimeBack = Reload<GameClockSaveData>()->GetGameTime();
    EXPECT_EQ(gameTimeBack, gameTime);
    EXPECT_EQ(gameTimeBack.Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(gameTimeBack.Hour(), 20);
}

}  // namespace
