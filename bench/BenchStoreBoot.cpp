/*
 * Boots the game's store scene on a given engine and fills it with stocked shelves for benchmarks.
 * Service types and scenes are registered first, then the first scene is loaded, and frames are
 * stepped until the navmesh reports built. The shelves are placed only after that, from rows of
 * the game's database, and one counter passed through the filling both picks each level's product
 * and becomes the returned number of levels.
 */
#include "BenchStoreBoot.h"

#include <cstddef>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/MathUtil.h"
#include "engine/nav/NavMesh.h"
#include "engine/runtime/Engine.h"
#include "game/content/GameScenes.h"
#include "game/content/GameServiceTypes.h"
#include "game/content/ShelfPrefabs.h"
#include "game/content/Store1Shelves.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Item.h"
#include "game/data/tables/Shelf.h"
#include "game/framework/services/Service.h"
#include "game/world/goods/IGoods.h"
#include "game/world/goods/SpawnerUtility.h"
#include "game/world/shelf/IPartition.h"
#include "game/world/shelf/NormalShelf.h"
#include "game/world/shelf/PartitionSlot.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

void Fill(NormalShelf& shelf, const std::vector<ItemData>& items, std::size_t& next) {
    for (const auto& partition : shelf.GetPartitions()) {
        if (!partition) {
            continue;
        }
        // The caller's counter runs on from shelf to shelf, so with 3 items five levels get items
        // 0, 1, 2, 0, 1. The list must not be empty, or the modulo would divide by zero.
        const ItemData& row = items[next++ % items.size()];
        for (const auto& slot : partition->Slots()) {
            // A null slot yields no spawned object and so no goods, which is why the slot can be
            // used unchecked inside the last condition.
            engine::Transform* spawned =
                slot ? SpawnerUtility::SpawnGoods(row.ID, &slot->SlotPlacement()) : nullptr;
            IGoods* goods = spawned ? spawned->GetGameObject().GetComponent<IGoods>() : nullptr;
            if (goods) {
                goods->SetItemData(row);
                slot->SetHoldingGood(*goods);
            }
        }
    }
}

}  // namespace

void BenchStoreBoot::LoadTheStore(engine::Engine& engine) {
    RegisterGameServiceTypes();
    Vantor::Dravo::Runtime::Service::OnAfterAssembliesLoaded();
    RegisterGameScenes(engine.Scenes());
    engine.Scenes().LoadScene(FirstSceneName());
}

void BenchStoreBoot::BootTheStore(engine::Engine& engine) {
    LoadTheStore(engine);
    while (!engine.Navigation().IsBuilt()) {
        engine.Step(kFrame);
    }
}

int BenchStoreBoot::BuildFullShelves() {
    const ShelfData* shelfRow = Database::Get<Shelf>()->GetRowByID(Store1Shelves::StartingShelfRow);
    std::vector<ItemData> items;
    for (const ItemData& row : Database::Get<Item>()->Collection) {
        // The blind box has no goods model of its own.
        if (!row.VisualPath.empty() && row.VisualPath != "Goods_BlindBox") {
            items.push_back(row);
        }
    }
    // Also keeps Fill from being called with an empty list.
    if (!shelfRow || items.empty()) {
        return 0;
    }
    std::size_t next = 0;
    for (int row = 0; row < kShelfRows; ++row) {
        for (int column = 0; column < kShelfColumns; ++column) {
            engine::GameObject* object = ShelfPrefabs::Build(*shelfRow, nullptr);
            // Column 4 of row 5 stands at x 20.6, z 9.2.
            object->GetTransform().SetPositionAndRotation(
                {11.4f + static_cast<float>(column) * 2.3f, 0.f, 3.2f + static_cast<float>(row) * 1.2f},
                engine::math::Euler({0.f, 180.f, 0.f}));
            Fill(*object->GetComponent<NormalShelf>(), items, next);
        }
    }
    return static_cast<int>(next);
}

int BenchStoreBoot::BootTheFullStore(engine::Engine& engine) {
    BootTheStore(engine);
    const int levels = BuildFullShelves();
    engine.Step(kFrame);
    return levels;
}
