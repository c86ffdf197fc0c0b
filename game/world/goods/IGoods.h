#pragma once

// A goods item that sits in a slot of a shelf level or a carton: its product row, its transform and
// the jump into a slot.

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

struct ItemData;
class PartitionSlot;

class IGoods {
public:
    virtual ~IGoods() = default;

    // The product's row; nullptr before one is set.
    virtual const ItemData* GetItemData() const = 0;
    virtual void SetItemData(const ItemData& row) = 0;
    virtual engine::Transform& GetTransform() = 0;
    // Parents the item to the slot's placement, records it there at once and tweens it in.
    virtual void Move(PartitionSlot& slot) = 0;
    // The goods object a slot records for this item.
    virtual engine::Ref<IGoods> Self() = 0;
};
