/*
 * Delivers a goods carton as a coroutine in two stages around two template loads. The first stage
 * checks the rows and save records, spawns the carton and records it; the second fills it with
 * goods. Failures throw, which faults the returned task.
 */
#include "game/world/delivery/ItemPackSpawner.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/Prefab.h"
#include "game/data/GameConst.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Item.h"
#include "game/data/tables/Pack.h"
#include "game/utility/PoolUtility.h"
#include "game/utility/assets/CatalogAssetsStaticLoader.h"
#include "game/world/carton/CartonBox.h"
#include "game/world/delivery/PackIdGenerator.h"
#include "game/world/delivery/SavedLists.h"

namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error("ItemPackSpawner: " + what);
}

}  // namespace

engine::Task<void> ItemPackSpawner::SpawnContainer(int packID, glm::vec3 position, glm::quat rotation) {
    const Pack* packs = Database::Get<Pack>();
    const PackData* pack = packs ? packs->GetRowByID(packID) : nullptr;
    // A row counts only when its own ID is the one asked for.
    if (!pack || pack->ID != packID) {
        Fail("no pack row " + std::to_string(packID));
    }
    // Copied, as is the item row below, so nothing after the awaits depends on pointers into the
    // tables.
    const PackData row = *pack;
    const Item* items = Database::Get<Item>();
    const ItemData* itemRow = items ? items->GetRowByID(row.ItemID) : nullptr;
    if (!itemRow || itemRow->ID != row.ItemID) {
        Fail("no item row " + std::to_string(row.ItemID) + " for pack " + std::to_string(packID));
    }
    const ItemData item = *itemRow;
    SaveDataService* saves = SavedLists::Saves("ItemPackSpawner");
    if (!saves || !saves->PackageSaveData) {
        Fail("no pack records");
    }

    const std::shared_ptr<engine::Prefab> cartonTemplate =
        co_await CatalogAssetsStaticLoader::LoadAssetAsync<engine::Prefab>(row.VisualPath);
    CartonBox* box =
        cartonTemplate ? PoolUtility::SpawnObject<CartonBox>(*cartonTemplate, position, rotation) : nullptr;
    if (!box) {
        Fail("no carton model " + row.VisualPath);
    }
    PackageSaveData& records = *saves->PackageSaveData;
    // The id is taken from the live records and written back below with no co_await between, so
    // another delivery on this thread cannot take the same one.
    box->SetJsonID(PackIdGenerator(records.PackData).GetID());
    // Types other than Item get a blind box record, which is given no item ID.
    if (item.Type != ItemType::Item) {
        records.CreateBlindBoxPackData(box->JsonID(), position, packID);
    } else {
        records.CreateNormalPackData(box->JsonID(), position, item.ID, packID);
    }

    // The carton can be destroyed while its goods model loads, so it is held by a Ref and tested
    // again before filling.
    const engine::Ref<CartonBox> spawned(box);
    const std::shared_ptr<engine::Prefab> goodsTemplate =
        co_await CatalogAssetsStaticLoader::LoadAssetAsync<engine::Prefab>(item.VisualPath);
    if (!goodsTemplate) {
        Fail("no goods model " + item.VisualPath);
    }
    if (spawned) {
        spawned->SpawnGood(*goodsTemplate, item);
    }
}
