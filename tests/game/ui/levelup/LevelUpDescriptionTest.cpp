/*
 * Checks the table of level-up lines against the game tables that the unlocks come from. Collect
 * walks one table at a time and gathers its rows above level 1 into one list, which the first test
 * then looks up in the loaded LevelUpDescription by level, icon and name. Comparing the totals as
 * well catches surplus lines that the look-ups alone would miss. The second test points the asset
 * key at two unsuitable files and expects an empty table from both.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "game/data/tables/CashierSkin.h"
#include "game/data/tables/CounterLicense.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Expand.h"
#include "game/data/tables/License.h"
#include "game/data/tables/Shelf.h"
#include "game/ui/levelup/LevelUpDescription.h"
#include "game/ui/levelup/LevelUpWorld.h"

namespace {

class LevelUpDescriptionTest : public testing_support::LevelUpWorld {};

struct Unlock {
    int level;
    std::string name;
    std::string icon;
};

// Member pointers let one body serve tables whose level and icon fields have different names. It
// returns void because ASSERT_NE requires that, and a failed assertion leaves only this helper,
// not the calling test.
template <class Table, class Row>
void Collect(std::vector<Unlock>& unlocks, int Row::*level, std::string Row::*icon) {
    const Table* table = Database::Get<Table>();
    ASSERT_NE(table, nullptr);
    for (const Row& row : table->Collection) {
        if (row.*level > 1) {
            unlocks.push_back({row.*level, row.Name, row.*icon});
        }
    }
}

TEST_F(LevelUpDescriptionTest, TheShippedTableListsEveryUnlockOfTheGameTablesAtItsLevel) {
    std::vector<Unlock> unlocks;
    Collect<License>(unlocks, &LicenseData::RequireLevel, &LicenseData::IconPath);
    Collect<Shelf>(unlocks, &ShelfData::RequireLevel, &ShelfData::ShopIcon);
    Collect<CounterLicense>(unlocks, &CounterLicenseData::RequireLevel, &CounterLicenseData::IconPath);
    Collect<Expand>(unlocks, &ExpandData::RequireLevel, &ExpandData::IconPath);
    Collect<CashierSkin>(unlocks, &CashierSkinData::UnlockLevel, &CashierSkinData::IconPath);
    ASSERT_FALSE(unlocks.empty());

    const auto table = LevelUpDescription::Load(engine::Engine::Current().Assets());
    std::size_t lines = 0;
    for (const LevelAllDescription& entry : table->levelDescriptions) {
        lines += entry.levelDescriptions.size();
        // Each level's lines fit on the screen.
        EXPECT_LE(entry.levelDescriptions.size(), Screen().descriptionItems.size()) << entry.levelID;
        // Two entries with the same levelID would get one and the same pointer back, so at least
        // one of them fails this address check.
        EXPECT_EQ(table->GetLevelDescriptions(entry.levelID), &entry)
            << "level " << entry.levelID << " twice";
    }
    EXPECT_EQ(lines, unlocks.size());
    for (const Unlock& unlock : unlocks) {
        SCOPED_TRACE(unlock.name);
        const LevelAllDescription* entry = table->GetLevelDescriptions(unlock.level);
        ASSERT_NE(entry, nullptr);
        bool found = false;
        for (const LevelDescription& line : entry->levelDescriptions) {
            // The description has a prefix before the name: "New licence: Snacks" ends with ":
            // Snacks".
            found = found || (line.icon == unlock.icon && line.description.ends_with(": " + unlock.name));
        }
        EXPECT_TRUE(found);
    }
    EXPECT_EQ(table->GetLevelDescriptions(1), nullptr);
}

TEST_F(LevelUpDescriptionTest, AnUnreadableTableIsLoggedAndLeavesTheScreenWithoutLines) {
    // Load has to return a table even for a file it can't use, since the result is dereferenced at
    // once.
    GetEngine().Assets().RegisterFile(LevelUpDescription::kAssetKey, "services/GlobalServices.asset.json");
    EXPECT_TRUE(LevelUpDescription::Load(GetEngine().Assets())->levelDescriptions.empty());

    GetEngine().Assets().RegisterFile(LevelUpDescription::kAssetKey, "sounds/generate.sh");
    EXPECT_TRUE(LevelUpDescription::Load(GetEngine().Assets())->levelDescriptions.empty());
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "LevelUpDescription: 'LevelUpDescription' is not"));
}

}  // namespace
