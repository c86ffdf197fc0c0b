/*
 * Builds the starting shelf from its table row and stands it on the layout's StartingShelf place.
 * The object pool and the goods and shelf prefabs are set up first, even if the row then turns out
 * to be missing. In that case an error is logged and Build returns null, which callers must allow
 * for.
 */
#include "game/content/Store1Shelves.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/MathUtil.h"
#include "engine/runtime/Engine.h"
#include "game/content/GoodsPrefabs.h"
#include "game/content/ShelfPrefabs.h"
#include "game/content/Store1Layout.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Shelf.h"
#include "game/utility/PoolUtility.h"
#include "game/world/shelf/NormalShelf.h"

namespace Store1Shelves {

NormalShelf* Build() {
    engine::Engine& engine = engine::Engine::Current();
    engine.Pools().CreatePool(PoolUtility::PoolKey_IngameObject);
    GoodsPrefabs::Register(engine.Assets());
    ShelfPrefabs::Register(engine.Assets());

    const Shelf* shelves = Database::Get<Shelf>();
    // A missing table and a missing row both end as null, so one check covers the two.
    const ShelfData* row = shelves ? shelves->GetRowByID(StartingShelfRow) : nullptr;
    if (!row) {
        engine::Log::Error("No starting shelf row");
        return nullptr;
    }
    const auto& place = Store1Layout::StartingShelf;
    const glm::quat rotation = engine::math::Euler({0.f, place.yaw, 0.f});
    engine::GameObject* object = ShelfPrefabs::Build(*row, nullptr);
    object->SetName("StartingShelf");
    object->GetTransform().SetPositionAndRotation(place.position, rotation);
    auto* shelf = object->GetComponent<NormalShelf>();
    shelf->SetJsonID(StartingShelfJsonID);
    return shelf;
}

}  // namespace Store1Shelves
