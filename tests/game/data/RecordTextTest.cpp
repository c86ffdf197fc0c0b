#include <climits>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/serial/Json.h"
#include "game/data/RecordTestWorld.h"
#include "game/data/SaveDataService.h"
#include "game/data/models/BlindBoxPackModel.h"
#include "game/data/models/NormalPackModel.h"
#include "game/data/models/ShelfPack.h"

namespace {

struct TextCase {
    const char* name;
    // Fills a fresh record, saves it, and answers the stored text, the text of the record's tree and
    // the tree's text of the record loaded back from the store.
    std::function<void(std::string& stored, std::string& tree, std::string& reloaded)> run;
};

template <class Record>
TextCase Case(const char* name, std::function<void(Record&)> fill) {
    return TextCase{name, [fill](std::string& stored, std::string& tree, std::string& reloaded) {
                        Record record;
                        record.Init();
                        fill(record);
                        record.Save();
                        stored = engine::PlayerPrefs::GetString(record.PrefString());
                        tree = engine::WriteJson(record);
                        Record loaded;
                        loaded.Init();
                        reloaded = engine::WriteJson(loaded);
                    }};
}

const float kOdd[] = {-4.371139e-08f, 1e-45f, -0.f, std::numeric_limits<float>::max(), 1e16f, 0.7071f};

ShelfModel Shelf(int jsonID, int id, int levels, int goodsPerLevel, int firstGoods) {
    ShelfModel shelf(levels);
    shelf.SetJsonID(jsonID);
    shelf.ID = id;
    for (auto& level : shelf.PartitionModels) {
        for (int slot = 0; slot < goodsPerLevel; ++slot) {
            level.GoodsID.push_back(firstGoods + slot);
        }
    }
    return shelf;
}

const std::vector<TextCase> kCases = {
    Case<ShelfSaveData>("NoShelves", [](ShelfSaveData&) {}),
    Case<ShelfSaveData>("EmptyShelvesAndShelvesWithoutLevels",
                        [](ShelfSaveData& r) {
                            r.ShelfData.push_back(Shelf(0, 0, 0, 0, 0));
                            r.ShelfData.push_back(Shelf(1, 3, 4, 0, 0));
                        }),
    Case<ShelfSaveData>("ThirtyFullShelves",
                        [](ShelfSaveData& r) {
                            for (int i = 0; i < 30; ++i) {
                                ShelfModel shelf = Shelf(i, i % 5, 4, 8, 7 + i);
                                shelf.Position = {i * 1.5f, 0.1f, -3.25f};
                                shelf.Rotation = {0.7071f, 0.f, 0.7071f, 0.f};
                                r.ShelfData.push_back(std::move(shelf));
                            }
                        }),
    Case<ShelfSaveData>("OddFloatsAndLargeIds",
                        [](ShelfSaveData& r) {
                            ShelfModel shelf = Shelf(INT_MAX, INT_MIN, 2, 3, INT_MAX - 2);
                            shelf.Position = {kOdd[0], kOdd[1], kOdd[2]};
                            shelf.Rotation = {kOdd[3], kOdd[4], kOdd[5], -kOdd[1]};
                            r.ShelfData.push_back(std::move(shelf));
                            r.ShelfData.push_back(Shelf(-1, 0, 1, 1, INT_MIN));
                        }),
    Case<PackageSaveData>("BlindBoxesAndCartons",
                          [](PackageSaveData& r) {
                              r.CreateBlindBoxPackData(4, {kOdd[0], 0.f, kOdd[1]}, 12);
                              r.RevealItem(4, 21);
                              auto box = std::make_unique<BlindBoxPackModel>();
                              box->SetJsonID(INT_MAX);
                              box->ID = INT_MAX;
                              box->ItemIds = {21, PackageSaveData::EmptySlot, INT_MAX, INT_MIN};
                              r.PackData.push_back(std::move(box));
                              r.CreateNormalPackData(5, {1.f, 2.f, 3.f}, 9, 2);
                          }),
    Case<PlayerSaveData>("EscapesAndUnicodeInNames",
                         [](PlayerSaveData& r) {
                             r.SetPlayerInfos(GenderEnum::Female, "M\u00efra \"\\\" \n\t\x01 \U0001F6D2",
                                              INT_MAX);
                             r.SetStoreName("</shop>\x7f \xff broken \xc3");
                         }),
    Case<ShippingOrderData>("EscapesInStringsAndExtremeDates",
                            [](ShippingOrderData& r) {
                                ShippingOrderRecord order;
                                order.idProduct = INT_MIN;
                                order.productStartShippingDate = std::numeric_limits<std::int64_t>::min();
                                order.shipTime = kOdd[0];
                                order.spawnerType = "Item\"Pack\"\\Spawner";
                                r.shippingOrderRecords.push_back(order);
                                order.productStartShippingDate = std::numeric_limits<std::int64_t>::max();
                                order.spawnerType = "\u00c4\u00df\u4e2d\r\n";
                                r.shippingOrderRecords.push_back(order);
                            }),
    Case<CustomerSaveData>("CustomersWithOddFloats",
                           [](CustomerSaveData& r) {
                               r.SaveCustomerData(INT_MAX, 5, {}, {kOdd[0], kOdd[1], kOdd[3]},
                                                  {kOdd[4], kOdd[5], kOdd[2], 1.f}, 2, 1, kOdd[1]);
                           }),
    Case<StaffSaveData>("Staff", [](StaffSaveData& r) { r.AddStaff(INT_MAX, -1); }),
    Case<FurniturePackData>("FurniturePacks",
                            [](FurniturePackData& r) {
                                auto shelf = std::make_unique<ShelfPack>();
                                shelf->SetJsonID(INT_MAX);
                                shelf->Position = {kOdd[0], kOdd[1], kOdd[2]};
                                r.AddFurniturePack(std::move(shelf));
                            }),
};

class RecordTextTest : public testing_support::RecordTestWorld {};

}  // namespace

// A save writes the record's text without its tree: the stored text must be the tree's, character for
// character, and read back into the same record.
TEST_F(RecordTextTest, StoredTextIsTheTreesTextAndLoadsBackTheSame) {
    for (const TextCase& c : kCases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::DeleteAll();
        std::string stored, tree, reloaded;
        c.run(stored, tree, reloaded);
        EXPECT_EQ(stored, tree);
        EXPECT_EQ(reloaded, stored);
    }
}
