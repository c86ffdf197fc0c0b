#pragma once

// One place for one goods item on a shelf level or in a carton.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/world/goods/IGoods.h"

class PartitionSlot : public engine::Component {
public:
    // Where a goods item sits; the slot's own transform when unset.
    engine::Ref<engine::Transform> slotPlacement;

    // Records goods.Self().
    void SetHoldingGood(IGoods& goods) { holdingGood = goods.Self(); }
    void Release() { holdingGood.Reset(); }
    // Goods destroyed elsewhere leave the slot empty.
    bool IsSlotEmpty() const { return !holdingGood; }
    engine::Transform& SlotPlacement() { return slotPlacement ? *slotPlacement : GetTransform(); }
    IGoods* HoldingGood() const { return holdingGood.Get(); }

private:
    engine::Ref<IGoods> holdingGood;
};
