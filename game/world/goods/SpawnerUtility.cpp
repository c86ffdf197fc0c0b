/*
 * Turns an item id into a pooled model in three steps: table row, prefab, spawn. Each step needs
 * the one before it, and a failure returns nullptr. The model comes back without its item row
 * applied, so the caller still has to call SetItemData for its textures.
 */
#include "game/world/goods/SpawnerUtility.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Item.h"
#include "game/utility/PoolUtility.h"
#include "game/utility/assets/CatalogAssetsStaticLoader.h"

engine::Transform* SpawnerUtility::SpawnGoods(int itemID, engine::Transform* parent) {
    const Item* items = Database::Get<Item>();
    const ItemData* row = items ? items->GetRowByID(itemID) : nullptr;
    if (!row) {
        engine::Log::Error("No goods item " + std::to_string(itemID) + " to spawn");
        return nullptr;
    }
    const auto prefab = CatalogAssetsStaticLoader::LoadAsset<engine::Prefab>(row->VisualPath);
    if (!prefab) {
        engine::Log::Error("No goods model " + row->VisualPath + " for item " + std::to_string(itemID));
        return nullptr;
    }
    engine::Transform* spawned = PoolUtility::SpawnObject(*prefab, parent);
    // Position and rotation are reset because a pooled object may keep old ones; the scale is left
    // as it comes.
    if (spawned) {
        spawned->SetLocalPosition(glm::vec3(0.f));
        spawned->SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    }
    return spawned;
}
