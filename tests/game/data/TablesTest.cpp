#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/serial/Json.h"
#include "engine/text/Culture.h"
#include "game/GameTestWorld.h"
#include "game/data/GameConst.h"
#include "game/data/RegisterGameDataTypes.h"
#include "game/data/tables/AssistantAvatar.h"
#include "game/data/tables/DataService.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/DecorFloor.h"
#include "game/data/tables/ExpLevel.h"
#include "game/data/tables/Item.h"
#include "game/data/tables/JackpotDiamondValue.h"
#include "game/data/tables/Pack.h"
#include "game/data/tables/USCurrency.h"
#include "support/TempDirectory.h"

namespace {

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

template <class Table>
std::shared_ptr<Table> TableOf(std::vector<typename Table::Row> rows) {
    auto table = std::make_shared<Table>();
    table->Collection = std::move(rows);
    return table;
}

std::shared_ptr<ExpLevel> Levels(std::vector<int> exps) {
    std::vector<ExpLevelInfo> rows;
    for (std::size_t i = 0; i < exps.size(); ++i) {
        rows.push_back({static_cast<int>(i) + 1, exps[i]});
    }
    return TableOf<ExpLevel>(std::move(rows));
}

// Another table type built on the goods table: never taken for it.
class SeasonalItem : public Item {};

class TablesTest : public testing_support::GameTestWorld {};

TEST_F(TablesTest, AnIdNoRowHasAnswersNoneExceptForPacksAndLevels) {
    const auto items = TableOf<Item>({{.ID = 7, .Name = "Still Water"}, {.ID = 8, .Name = "Cola"}});
    EXPECT_EQ(items->GetRowByID(8)->Name, "Cola");
    EXPECT_EQ(items->GetRowByID(9), nullptr);

    const auto packs = TableOf<Pack>({{.ID = 3, .ItemID = 30}, {.ID = 4, .ItemID = 40}});
    EXPECT_EQ(packs->GetRowByID(4)->ItemID, 40);
    EXPECT_EQ(packs->GetRowByID(99)->ItemID, 30);  // the first row stands in
    EXPECT_EQ(TableOf<Pack>({})->GetRowByID(3), nullptr);

    const auto levels = Levels({10, 20});
    EXPECT_EQ(levels->GetRowByID(2)->Level, 1);  // levels have no id: always the first row

    const auto jackpots = TableOf<JackpotDiamondValue>({{.Tier = 1, .Rate = 5.f}, {.Tier = 3, .Rate = 10.f}});
    EXPECT_FLOAT_EQ(jackpots->GetRowByID(3)->Rate, 10.f);
    EXPECT_EQ(jackpots->GetRowByID(0), nullptr);

    const AssistantAvatar avatars({{.ID = 0, .Name = "Lily", .VisualPath = "initials:Lily"}});
    EXPECT_EQ(avatars.GetNameByID(0), "Lily");
    EXPECT_EQ(*avatars.GetSpriteByID(0), "initials:Lily");
    EXPECT_EQ(avatars.GetNameByID(1), "");
    EXPECT_EQ(avatars.GetSpriteByID(1), nullptr);

    const DecorFloor floors({DecorFloorData{{.ID = 0, .Path = "solid:C8B79E"}}});
    EXPECT_EQ(floors.GetRowByID(1), nullptr);
    EXPECT_EQ(floors.AllInfos().size(), 1u);
    EXPECT_EQ(floors.DataType(), typeid(DecorFloorData));
}

TEST_F(TablesTest, GetLevelTakesEachLevelsExperienceInTurn) {
    const auto levels = Levels({10, 20, 30});
    const struct {
        int exp;
        int level;
        int leftover;
    } cases[] = {{0, 1, 0},  {9, 1, 9},   {10, 2, 0},  {29, 2, 19},
                 {30, 3, 0}, {59, 3, 29}, {60, 3, 60}, {100, 3, 100}};  // past the last: the whole total
    for (const auto& c : cases) {
        int leftover = -1;
        const ExpLevelInfo* row = levels->GetLevel(c.exp, leftover);
        ASSERT_NE(row, nullptr) << c.exp;
        EXPECT_EQ(row->Level, c.level) << c.exp;
        EXPECT_EQ(leftover, c.leftover) << c.exp;
    }
    int leftover = -1;
    EXPECT_EQ(Levels({})->GetLevel(5, leftover), nullptr);
    EXPECT_EQ(leftover, 5);
}

TEST_F(TablesTest, GetRowByIngameValueFindsTheFirstFaceValueWithinAThousandth) {
    const auto wallet = TableOf<USCurrency>({{.ID = 0, .IngameValue = 0.502f},
                                             {.ID = 1, .IngameValue = 0.5004f},
                                             {.ID = 2, .IngameValue = 0.4996f}});
    EXPECT_EQ(wallet->GetRowByIngameValue(0.5f)->ID, 1);
    EXPECT_EQ(wallet->GetRowByIngameValue(0.502f)->ID, 0);
    EXPECT_EQ(wallet->GetRowByIngameValue(0.25f), nullptr);
}

TEST_F(TablesTest, StorageAnswersTheFirstTableOfExactlyTheAskedType) {
    const auto first = TableOf<Item>({{.ID = 1, .Name = "first"}});
    const auto second = TableOf<Item>({{.ID = 1, .Name = "second"}});
    const DataStorage storage({std::make_shared<SeasonalItem>(), first, second});
    EXPECT_EQ(storage.Get<Item>(), first.get());
    EXPECT_EQ(storage.Get<Pack>(), nullptr);
    EXPECT_EQ(storage.Get<ISheetData<ItemData>>(), nullptr);

    EXPECT_EQ(Database::Get<Item>(), nullptr);  // no data service yet
    DataService service;
    service.Storage = std::make_shared<DataStorage>(storage);
    service.Register();
    EXPECT_EQ(Database::Get<Item>()->GetRowByID(1)->Name, "first");
    service.UnRegister();
}

TEST_F(TablesTest, AStorageNamingATableThatDoesNotLoadStopsTheService) {
    testing_support::TempDirectory root;
    WriteFile(root / "catalog.json", R"({"data/Storage": "data/Storage.json"})");
    WriteFile(root / "data/Storage.json", R"({"m_datas": ["tables/Item", "tables/Missing"]})");
    WriteFile(root / "tables/Item.json", R"({"Collection": [{"ID": 7, "Name": "Still Water"}]})");
    GetEngine().Assets().SetRoot(root.Path());
    RegisterGameDataTypes(GetEngine().Assets());

    DataService service;
    engine::ReadInto(R"({"Storage": "data/Storage"})", service);
    EXPECT_THROW(service.Register(), std::runtime_error);
    EXPECT_TRUE(Logs().Contains("'tables/Missing', which does not load as a table"));
    EXPECT_EQ(Database::Get<Item>(), nullptr);

    WriteFile(root / "data/Storage.json", R"({"m_datas": ["tables/Item"]})");
    GetEngine().Assets().Release("data/Storage");
    service.Register();
    EXPECT_EQ(Database::Get<Item>()->GetRowByID(7)->Name, "Still Water");
    service.UnRegister();
}

TEST_F(TablesTest, FormatMoneyShowsCentsUnlessTheAmountIsWithinACentOfAWholeNumber) {
    const struct {
        float amount;
        const char* shown;
    } cases[] = {{12.5f, "12.50"}, {12.004f, "12"},   {12.996f, "13"}, {-3.5f, "-3.50"},    {-3.995f, "-4"},
                 {12.f, "12"},     {12.01f, "12.01"}, {12.009f, "12"}, {12.99f, "12.99"},   {12.995f, "13"},
                 {0.01f, "0.01"},  {2.5f, "2.50"},    {-0.004f, "0"},  {1e9f, "1000000000"}};
    for (const auto& c : cases) {
        EXPECT_EQ(GameConst::FormatMoney(c.amount), c.shown) << c.amount;
    }
    const engine::Culture comma("de", ",", ".");
    EXPECT_EQ(GameConst::FormatMoney(12.5f, comma), "12,50");
    EXPECT_EQ(GameConst::FormatMoney(1234.004f, comma), "1234");
}

}  // namespace
