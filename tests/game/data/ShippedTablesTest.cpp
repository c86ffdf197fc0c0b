#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/TextureRegistry.h"
#include "game/GameTestWorld.h"
#include "game/content/GameServiceTypes.h"
#include "game/data/GameConst.h"
#include "game/data/SaveDataService.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/ExpLevel.h"
#include "game/data/tables/GameTables.h"
#include "game/framework/services/Service.h"

namespace {

// The tables as the game gets them: the shipped global-services list booted on the staged assets.
class ShippedTablesTest : public testing_support::GameTestWorld {
protected:
    ShippedTablesTest() {
        GetEngine().Assets().SetRoot(SHOP_ASSETS_DIR);
        RegisterGameServiceTypes();
        Vantor::Dravo::Runtime::Service::OnAfterAssembliesLoaded();
    }

    template <class Table>
    static const Table& Get() {
        const Table* table = Database::Get<Table>();
        if (!table) {
            throw std::runtime_error("the storage lacks " + engine::FullTypeName<Table>());
        }
        return *table;
    }

    template <class Table>
    static std::vector<typename Table::Row> Rows() {
        if constexpr (requires(const Table& t) { t.Collection; }) {
            return Get<Table>().Collection;
        } else if constexpr (requires(const Table& t) { t.AllInfos(); }) {
            return Get<Table>().AllInfos();
        } else {
            // The avatar table keeps its rows to itself: walk its ids from 0.
            std::vector<typename Table::Row> rows;
            for (int id = 0; const auto* row = Get<Table>().GetRowByID(id); ++id) {
                rows.push_back(*row);
            }
            return rows;
        }
    }

    // The ids of a table's rows, which must run 0, 1, 2 ... without a gap.
    template <class Table>
    static void ExpectIdsFromZero(const char* what) {
        const auto rows = Rows<Table>();
        ASSERT_FALSE(rows.empty()) << what;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].ID, static_cast<int>(i)) << what;
        }
    }

    static int HighestLevel() { return Rows<ExpLevel>().back().Level; }

    // A key of the procedural texture registry (not its placeholder).
    void ExpectTexture(const std::string& key, const std::string& where) {
        EXPECT_FALSE(textures_.IsPlaceholder(key)) << where << ": '" << key << "'";
    }

    engine::TextureRegistry textures_;
};

TEST_F(ShippedTablesTest, EveryTableIsInTheStorageWithRows) {
    GameTables::ForEach([&]<class Table>(std::type_identity<Table>, const std::string& name) {
        ASSERT_NE(Database::Get<Table>(), nullptr) << name;
        EXPECT_FALSE(Rows<Table>().empty()) << name;
    });
}

TEST_F(ShippedTablesTest, GoodsPacksAndBlindBoxesReferToRowsThatExist) {
    const Item& items = Get<Item>();
    EXPECT_GE(items.Collection.size(), 24u);
    for (int id : {7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23}) {
        const ItemData* item = items.GetRowByID(id);
        ASSERT_NE(item, nullptr) << "first-run shelf goods " << id;
        EXPECT_EQ(item->Type, ItemType::Item) << id;
        EXPECT_EQ(item->LicenseID, 0) << "the first-run goods are sold from the start: " << id;
    }
    for (const ItemData& item : items.Collection) {
        const std::string what = "item " + std::to_string(item.ID);
        EXPECT_NE(Get<License>().GetRowByID(item.LicenseID), nullptr) << what;
        EXPECT_GT(item.UnitBoughtPrice, 0.f) << what;
        EXPECT_GT(item.MarketPrice, item.UnitBoughtPrice) << what;
        EXPECT_FALSE(item.VisualPath.empty()) << what;
        for (const std::string* key : {&item.BodyTexture, &item.FaceTexture, &item.ShopIcon}) {
            ExpectTexture(*key, what);
        }
    }

    for (const PackData& pack : Get<Pack>().Collection) {
        EXPECT_NE(items.GetRowByID(pack.ItemID), nullptr) << "pack " << pack.ID;
        EXPECT_FALSE(pack.VisualPath.empty()) << "pack " << pack.ID;
    }

    // A blind box draws weight i as the goods item id + i + 1; boxes without a row of their own use row 0.
    const ItemRandomRate& draws = Get<ItemRandomRate>();
    ASSERT_NE(draws.GetRowByID(0), nullptr);
    for (const RandomizeRateConfig& draw : draws.Collection) {
        const ItemData* box = items.GetRowByID(draw.ID);
        EXPECT_TRUE(draw.ID == 0 || (box && box->Type == ItemType::BlindBox)) << "draw " << draw.ID;
    }
    int blindBoxes = 0;
    for (const ItemData& box : items.Collection) {
        if (box.Type != ItemType::BlindBox) {
            continue;
        }
        ++blindBoxes;
        const RandomizeRateConfig* own = draws.GetRowByID(box.ID);
        const RandomizeRateConfig& draw = own && !own->Rates.empty() ? *own : *draws.GetRowByID(0);
        int total = 0;
        for (std::size_t i = 0; i < draw.Rates.size(); ++i) {
            total += draw.Rates[i];
            if (draw.Rates[i] > 0) {
                const ItemData* product = items.GetRowByID(box.ID + static_cast<int>(i) + 1);
                ASSERT_NE(product, nullptr) << "blind box " << box.ID << " weight " << i;
                EXPECT_EQ(product->Type, ItemType::Item) << "blind box " << box.ID << " weight " << i;
            }
        }
        EXPECT_GT(total, 0) << "blind box " << box.ID;
        const auto& packs = Get<Pack>().Collection;
        EXPECT_TRUE(
            std::any_of(packs.begin(), packs.end(), [&](const PackData& p) { return p.ItemID == box.ID; }))
            << "no carton delivers blind box " << box.ID;
    }
    EXPECT_GE(blindBoxes, 2);
}

TEST_F(ShippedTablesTest, LevelsCountersAndStaffHaveTheRowsTheGameLooksUp) {
    const auto levels = Rows<ExpLevel>();
    ASSERT_GE(levels.size(), 20u);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        EXPECT_EQ(levels[i].Level, static_cast<int>(i) + 1);
        EXPECT_GT(levels[i].Exp, 0) << "level " << levels[i].Level;
    }
    // A payment rate for every level a player can have (and 0).
    for (int level = 0; level <= HighestLevel(); ++level) {
        const PaymentRateData* rate = Get<PaymentRate>().GetRowByID(level);
        ASSERT_NE(rate, nullptr) << "level " << level;
        EXPECT_GE(rate->CashRate, 0);
        EXPECT_LE(rate->CashRate, 100);
    }
    EXPECT_GE(GameConst::UnLockDecorStoreName, 1);
    EXPECT_LE(GameConst::UnLockDecorStoreName, HighestLevel());

    ExpectIdsFromZero<CounterLicense>("counter licences");
    ExpectIdsFromZero<Expand>("expansions");
    ExpectIdsFromZero<NPC>("cashiers for hire");
    ASSERT_NE(Get<Shelf>().GetRowByID(0), nullptr) << "the first-run shelf";
    ASSERT_NE(Get<CashierSkin>().GetRowByID(0), nullptr) << "the basic cashier licence";
    ASSERT_NE(Get<AssistantAvatar>().GetRowByID(0), nullptr) << "the default assistant";
    ASSERT_NE(Get<JackpotDiamondValue>().GetRowByID(3), nullptr) << "the tier the pack shop draws";
    ASSERT_NE(Get<ShopEnergyPack>().GetRowByID(0), nullptr);

    for (const NPCData& npc : Rows<NPC>()) {
        EXPECT_GT(npc.HiringCost, 0);
        EXPECT_GT(npc.CheckoutTime, 0.f);
    }
    for (const LicenseData& licence : Rows<License>()) {
        EXPECT_TRUE(licence.Type == 0 || licence.Type == 1) << "licence " << licence.ID;
        EXPECT_LE(licence.RequireLevel, HighestLevel());
        ExpectTexture(licence.IconPath, "licence " + std::to_string(licence.ID));
    }
    const auto licences = Rows<License>();
    EXPECT_TRUE(std::any_of(licences.begin(), licences.end(), [](const auto& l) { return l.Type == 1; }));
    for (const CounterLicenseData& counter : Rows<CounterLicense>()) {
        EXPECT_GT(counter.NPD, 0);
        EXPECT_LE(counter.RequireLevel, HighestLevel());
        ExpectTexture(counter.IconPath, "counter " + std::to_string(counter.ID));
    }
    for (const ExpandData& expand : Rows<Expand>()) {
        EXPECT_LE(expand.RequireLevel, HighestLevel());
        ExpectTexture(expand.IconPath, "expansion " + std::to_string(expand.ID));
    }
    for (const ShelfData& shelf : Rows<Shelf>()) {
        EXPECT_LE(shelf.RequireLevel, HighestLevel());
        EXPECT_GT(shelf.GridSize.x, 0.f);
        EXPECT_GT(shelf.GridSize.y, 0.f);
        EXPECT_FALSE(shelf.VisualPath.empty());
        EXPECT_FALSE(shelf.ContainerPath.empty());
        ExpectTexture(shelf.ShopIcon, "shelf " + std::to_string(shelf.ID));
    }
    for (const CashierSkinData& skin : Rows<CashierSkin>()) {
        EXPECT_LE(skin.UnlockLevel, HighestLevel());
        EXPECT_FALSE(skin.VisualPath.empty());
        ExpectTexture(skin.IconPath, "cashier " + std::to_string(skin.ID));
    }
    for (const CharacterData& look : Rows<Character>()) {
        EXPECT_FALSE(look.VisualPath.empty()) << "customer look " << look.ID;
    }
}

TEST_F(ShippedTablesTest, BillsAndCoinsAreFoundByTheirFaceValue) {
    const USCurrency& wallet = Get<USCurrency>();
    std::set<CurrencyType> kinds;
    for (const CurrencyData& money : wallet.Collection) {
        kinds.insert(money.Type);
        EXPECT_GT(money.IngameValue, 0.f);
        EXPECT_FALSE(money.VisualPath.empty());
        // Face values more than 0.001 apart, so each finds its own row.
        EXPECT_EQ(wallet.GetRowByIngameValue(money.IngameValue), &money) << money.IngameValue;
    }
    EXPECT_EQ(kinds.size(), 2u);
    EXPECT_NE(wallet.GetRowByIngameValue(0.01f), nullptr);
    EXPECT_NE(wallet.GetRowByIngameValue(100.f), nullptr);
}

TEST_F(ShippedTablesTest, DecorationsAndAvatarsStartFromAFreeRowZero) {
    const auto expectDecor = [&]<class Table>(std::type_identity<Table>, const char* what) {
        const auto rows = Rows<Table>();
        ASSERT_FALSE(rows.empty()) << what;
        EXPECT_EQ(rows.front().ID, 0) << what;
        EXPECT_EQ(rows.front().Price, 0) << what << ": row 0 is owned from the start";
        for (const auto& row : rows) {
            ExpectTexture(row.Path, std::string(what) + " " + std::to_string(row.ID));
        }
        EXPECT_EQ(Get<Table>().DataType(), typeid(typename Table::Row)) << what;
    };
    expectDecor(std::type_identity<DecorInWall>{}, "inner wall");
    expectDecor(std::type_identity<DecorOutWall>{}, "outer wall");
    expectDecor(std::type_identity<DecorCeil>{}, "ceiling");
    expectDecor(std::type_identity<DecorFloor>{}, "floor");
    expectDecor(std::type_identity<DecorBanner>{}, "banner");
    expectDecor(std::type_identity<DecorLed>{}, "LED");
    for (const AssistantInfo& avatar : Rows<AssistantAvatar>()) {
        EXPECT_FALSE(avatar.Name.empty());
        ExpectTexture(*Get<AssistantAvatar>().GetSpriteByID(avatar.ID),
                      "avatar " + std::to_string(avatar.ID));
    }
}

}  // namespace

TEST_F(ShippedTablesTest, PlayersLevelFollowsTheExperienceTable) {
    auto* saves = Vantor::Dravo::Runtime::Service::Get<SaveDataService>();
    ASSERT_NE(saves, nullptr);
    const int first = saves->PlayerSaveData->GetCurrentLevel();
    const ExpLevel* levels = Database::Get<ExpLevel>();
    ASSERT_NE(levels, nullptr);
    saves->PlayerSaveData->AddExp(levels->Collection.front().Exp);
    EXPECT_EQ(saves->PlayerSaveData->GetCurrentLevel(), first + 1);
}
