#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Engine.h"
#include "game/GameTestWorld.h"
#include "game/content/GameServiceTypes.h"
#include "game/content/GoodsPrefabs.h"
#include "game/content/ShelfPrefabs.h"
#include "game/data/SaveDataService.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Item.h"
#include "game/data/tables/Shelf.h"
#include "game/framework/services/Service.h"
#include "game/utility/PoolUtility.h"
#include "game/world/GameLayers.h"
#include "game/world/goods/IGoods.h"
#include "game/world/goods/SpawnerUtility.h"
#include "game/world/shelf/HorizontalPartition.h"
#include "game/world/shelf/NormalShelf.h"
#include "game/world/shelf/PartitionSlot.h"

namespace testing_support {

// The shipped services and tables, the game's layers, the in-game pool and the goods models; shelves
// are built from the Shelf table's rows by the content builder.
class ShelfTestWorld : public GameTestWorld {
protected:
    ShelfTestWorld() {
        GetEngine().Assets().SetRoot(SHOP_ASSETS_DIR);
        RegisterGameServiceTypes();
        Vantor::Dravo::Runtime::Service::OnAfterAssembliesLoaded();
        GameLayers::Apply(GetEngine().Physics());
        GetEngine().Pools().CreatePool(PoolUtility::PoolKey_IngameObject);
        GoodsPrefabs::Register(GetEngine().Assets());
    }
    ~ShelfTestWorld() override { engine::LayerMask::ResetLayerNames(); }

    static ShelfSaveData& Record() {
        return *Vantor::Dravo::Runtime::Service::Get<SaveDataService>()->ShelfSaveData;
    }
    static const ItemData& Row(int itemID) { return *Database::Get<Item>()->GetRowByID(itemID); }

    // A shelf of row 0 (4 levels of 8 slots) at the point, facing -z as the starting shelf does.
    NormalShelf& MakeShelf(const glm::vec3& at = glm::vec3(0.f), int jsonID = 0) {
        auto* object = ShelfPrefabs::Build(*Database::Get<Shelf>()->GetRowByID(0), nullptr);
        object->GetTransform().SetPositionAndRotation(at, engine::math::Euler({0.f, 180.f, 0.f}));
        auto* shelf = object->GetComponent<NormalShelf>();
        shelf->SetJsonID(jsonID);
        return *shelf;
    }
    static HorizontalPartition& Level(NormalShelf& shelf, int index) {
        return *dynamic_cast<HorizontalPartition*>(
            shelf.GetPartitions()[static_cast<std::size_t>(index)].Get());
    }
    // A goods model of the item, spawned from the pool with its row set.
    IGoods& MakeGoods(int itemID) {
        engine::Transform* spawned = SpawnerUtility::SpawnGoods(itemID, nullptr);
        EXPECT_NE(spawned, nullptr) << itemID;
        IGoods* goods = spawned->GetGameObject().GetComponent<IGoods>();
        goods->SetItemData(Row(itemID));
        return *goods;
    }
    // The item ids a level holds, slot by slot; -1 for an empty slot.
    static std::vector<int> Ids(const IPartition& level) {
        std::vector<int> ids;
        for (const auto& slot : level.Slots()) {
            const IGoods* goods = slot->HoldingGood();
            ids.push_back(goods && goods->GetItemData() ? goods->GetItemData()->ID : -1);
        }
        return ids;
    }
    // A static box on a layer, for the carried shelf to run into.
    static engine::BoxCollider& Block(const std::string& name, const glm::vec3& center, const glm::vec3& size,
                                      int layer = GameLayers::Obstacle) {
        auto* object = engine::GameObject::Create(name);
        object->SetLayer(layer);
        object->GetTransform().SetPosition(center);
        auto* collider = object->AddComponent<engine::BoxCollider>();
        collider->SetSize(size);
        return *collider;
    }
};

}  // namespace testing_support
