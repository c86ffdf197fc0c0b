/*
 * Turns item ids into goods models held by the shopper, then hands them to a counter one at a
 * time. Carry has to run first, because LayDown works from the list it fills. A second Carry adds
 * to that list, and LayDown leaves it unchanged.
 */
#include "game/world/checkout/CounterShopper.h"

#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/Item.h"
#include "game/world/checkout/ICheckoutCounter.h"
#include "game/world/goods/IGoods.h"
#include "game/world/goods/SpawnerUtility.h"

namespace {

// Goods carried in the hands are at shelf size.
constexpr float kHandScale = 0.15f;

}  // namespace

void CounterShopper::Carry(const std::vector<int>& itemIDs) {
    GetTransform().SetLocalScale(glm::vec3(kHandScale));
    const Item* items = Database::Get<Item>();
    for (int id : itemIDs) {
        const ItemData* row = items ? items->GetRowByID(id) : nullptr;
        engine::Transform* model = row ? SpawnerUtility::SpawnGoods(id, &GetTransform()) : nullptr;
        // A missing table, row, model or goods component all lead to null here, so one check
        // covers them and the remaining ids are still carried.
        IGoods* item = model ? model->GetGameObject().GetComponent<IGoods>() : nullptr;
        if (!item) {
            engine::Log::Error("CounterShopper: no goods for item " + std::to_string(id));
            continue;
        }
        item->SetItemData(*row);
        goods.push_back(item);
    }
}

engine::Task<void> CounterShopper::LayDown(ICheckoutCounter& counter) {
    // A copy: the counter may take the goods over while this waits.
    const std::vector<IGoods*> carried = goods;
    for (IGoods* item : carried) {
        // Each item is awaited before the next starts, which keeps the laying order equal to the
        // carrying order.
        co_await counter.TakeGoods(*item);
    }
}
