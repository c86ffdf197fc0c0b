#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SampleItemTable.h"
#include "game/framework/sheets/SheetAssetLoader.h"
#include "game/framework/sheets/SheetImportError.h"
#include "game/framework/sheets/SheetImportTool.h"
#include "game/framework/sheets/SheetImporter.h"
#include "support/TempDirectory.h"
#include "support/TestWorld.h"
#include "tools/sheet-import/SheetTables.h"

namespace {

using BrasselSheets::SheetImporter;
using BrasselSheets::SheetImportError;

const std::string kHeader = "ID,Name,Type,Price,GridSize,Rates,EasyPayment,Tint\n";

// A process locale that writes and reads numbers with a decimal comma, as a desktop set to such a
// language would have; for as long as it lives.
class CommaDecimalLocale {
public:
    CommaDecimalLocale()
        : previous_(std::locale::global(std::locale(std::locale::classic(), new Punctuation))) {}
    ~CommaDecimalLocale() { std::locale::global(previous_); }

private:
    struct Punctuation : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
    };
    std::locale previous_;
};

class SheetImportTest : public testing_support::TestWorld {};

}  // namespace

TEST_F(SheetImportTest, TheBuildImportsTheSampleSheetIntoATableTheCatalogLoads) {
    engine::AssetCatalog& catalog = GetEngine().Assets();
    catalog.SetRoot(SHOP_TEST_ASSETS_DIR);
    BrasselSheets::SheetAssetLoader::Register<SampleItemTable>(catalog, "SampleItem");

    const auto table = catalog.Load<SampleItemTable>(BrasselSheets::SheetAssetLoader::Key("SampleItem"));
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->Collection.size(), 3u);  // the blank line is no row

    const SampleItem& apple = table->Collection[0];
    EXPECT_EQ(apple.Name, "Apple");
    EXPECT_EQ(apple.UnitBoughtPrice, 0.5f);  // read from the "Price" column
    EXPECT_EQ(apple.GridSize, glm::vec2(1, 2));
    EXPECT_EQ(apple.Rates, (std::vector<int>{10, 20, 70}));
    EXPECT_TRUE(apple.EasyPayment);
    EXPECT_EQ(apple.Tint, (engine::Color32{255, 128, 0, 255}));

    const SampleItem* crate = table->GetRowByID(2);
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->Name, "Crate, \"large\"");
    EXPECT_EQ(crate->Type, SampleKind::BlindBox);  // by number
    EXPECT_EQ(crate->UnitBoughtPrice, 12.25f);
    EXPECT_TRUE(crate->Rates.empty());
    EXPECT_EQ(crate->Tint, (engine::Color32{255, 0, 0, 128}));

    // Empty cells keep the converters' neutral values; a price may group its thousands.
    const SampleItem& mystery = table->Collection[2];
    EXPECT_EQ(mystery.ID, 3);
    EXPECT_EQ(mystery.Type, SampleKind::BlindBox);  // "blindbox", any case
    EXPECT_EQ(mystery.UnitBoughtPrice, 1500.f);     // "1,500.00"
    EXPECT_EQ(mystery.GridSize, glm::vec2(0, 0));
    EXPECT_EQ(mystery.Rates, (std::vector<int>{5, 5}));
    EXPECT_FALSE(mystery.EasyPayment);
    EXPECT_EQ(mystery.Tint, (engine::Color32{0, 0, 0, 0}));
}

TEST_F(SheetImportTest, CellsReadTheSameUnderADecimalCommaLocale) {
    const std::string sheet = kHeader + "1,A,0,0.5,\"2.5,1\",,1,\"1,0.5,0\"\n2,B,0,\"1,500.5\",,,0.25,\n";
    std::shared_ptr<SampleItemTable> table;
    {
        CommaDecimalLocale comma;
        std::ostringstream probe;
        probe << 0.5;
        ASSERT_EQ(probe.str(), "0,5");  // the locale is in force
        table = SheetImporter::Import<SampleItemTable>(sheet, "Comma.csv");
    }
    ASSERT_EQ(table->Collection.size(), 2u);
    EXPECT_EQ(table->Collection[0].UnitBoughtPrice, 0.5f);
    EXPECT_EQ(table->Collection[0].GridSize, glm::vec2(2.5f, 1));
    EXPECT_EQ(table->Collection[0].Tint, (engine::Color32{255, 127, 0, 255}));
    EXPECT_TRUE(table->Collection[1].EasyPayment);
    EXPECT_EQ(table->Collection[1].UnitBoughtPrice, 1500.5f);
}

TEST_F(SheetImportTest, StructuralFaultsAndCellsThatDoNotConvertNameTheFileRowAndColumn) {
    struct Fault {
        std::string sheet;
        int row;
        std::string column;
        std::string problem;
    };
    const std::string row1 = "1,A,0,1,,,0,\n";
    const std::vector<Fault> faults = {
        {"", 0, "", "no header row"},
        {"ID,Name,Type,Price,GridSize,Rates,EasyPayment,Tint,Colour\n" + row1, 1, "Colour", "no such column"},
        {"ID,Name,Type,GridSize,Rates,EasyPayment,Tint\n", 1, "Price", "missing"},
        {"ID,Name,Name,Type,Price,GridSize,Rates,EasyPayment,Tint\n", 1, "Name", "appears twice"},
        {"ID,,Type,Price,GridSize,Rates,EasyPayment,Tint\n", 1, "", "column 2 has no name"},
        {kHeader + row1 + "2,B,0,1,,,0\n", 3, "", "the row has 7 cells where the header has 8"},
        {kHeader + row1 + ",B,0,1,,,0,\n", 3, "ID", "the key cell is empty"},
        {kHeader + row1 + "x1,B,0,1,,,0,\n", 3, "ID", "'x1' is not a key of type int"},
        {kHeader + row1 + "\n01,B,0,1,,,0,\n", 4, "ID", "the key '01' repeats row 2"},
        {kHeader + "1,\"open,0,1,,,0,\n", 2, "", "never closed"},
        // Typed cells that would otherwise become 0 unseen; a decimal comma is never read as 15.
        {kHeader + row1 + "2,B,0,not a price,,,0,\n", 3, "Price", "'not a price' is not a float"},
        {kHeader + row1 + "2,B,0,\"1,5\",,,0,\n", 3, "Price", "'1,5' is not a float"},
        {kHeader + row1 + "2,B,0,1,,,yes,\n", 3, "EasyPayment", "'yes' is not a bool"},
        {kHeader + row1 + "2,B,crate,1,,,0,\n", 3, "Type", "'crate' is not a"},
        {kHeader + row1 + "2,B,0,1,,5;x,0,\n", 3, "Rates", "'x' is not a int"},
    };
    for (const Fault& fault : faults) {
        try {
            SheetImporter::Import<SampleItemTable>(fault.sheet, "tables/SampleItem.csv");
            ADD_FAILURE() << "no error for:\n" << fault.sheet;
        } catch (const SheetImportError& error) {
            EXPECT_EQ(error.File(), "tables/SampleItem.csv");
            EXPECT_EQ(error.Row(), fault.row) << error.what();
            EXPECT_EQ(error.Column(), fault.column) << error.what();
            EXPECT_NE(error.Problem().find(fault.problem), std::string::npos) << error.what();
        }
    }
}

TEST_F(SheetImportTest, TheImportCommandFailsTheBuildStepAndLeavesNoTable) {
    testing_support::TempDirectory directory;
    const std::filesystem::path sheet = directory.Path() / "SampleItem.csv";
    const std::filesystem::path output = directory.Path() / "SampleItem.json";
    const auto write = [](const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    };
    BrasselSheets::SheetTableRegistry tables;
    RegisterSheetTables(tables);

    write(sheet, kHeader + "1,A,0,1.5,,,0,\n");
    std::ostringstream errors;
    ASSERT_EQ(BrasselSheets::SheetImportTool::Run({sheet.string(), output.string()}, tables, errors), 0)
        << errors.str();
    SampleItemTable written;
    std::ifstream in(output);
    std::stringstream text;
    text << in.rdbuf();
    engine::ReadInto(text.str(), written);
    ASSERT_EQ(written.Collection.size(), 1u);
    EXPECT_EQ(written.Collection[0].UnitBoughtPrice, 1.5f);

    // A bad sheet: the reason names the place, and the table from the last good run is gone.
    write(sheet, kHeader + "1,A,0,1.5,,,0,\n1,B,0,2,,,0,\n");
    errors.str("");
    EXPECT_EQ(BrasselSheets::SheetImportTool::Run({sheet.string(), output.string()}, tables, errors), 1);
    EXPECT_EQ(errors.str(), sheet.string() + ": row 3, column 'ID': the key '1' repeats row 2\n");
    EXPECT_FALSE(std::filesystem::exists(output));

    errors.str("");
    EXPECT_EQ(
        BrasselSheets::SheetImportTool::Run({sheet.string(), output.string(), "Unknown"}, tables, errors), 1);
    EXPECT_NE(errors.str().find("no table type is named 'Unknown' (known: SampleItem)"), std::string::npos);
    EXPECT_EQ(BrasselSheets::SheetImportTool::Run({sheet.string()}, tables, errors), 2);
}
