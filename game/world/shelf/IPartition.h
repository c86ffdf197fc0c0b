#pragma once

// One level of a shelf: a fixed row of slots, index 0 first.

#include <typeindex>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class IGoods;
class PartitionSlot;

class IPartition {
public:
    virtual ~IPartition() = default;

    virtual const std::vector<engine::Ref<PartitionSlot>>& Slots() const = 0;
    virtual std::type_index GoodsType() const = 0;
    // The first empty slot from index 0; nullptr when every slot holds goods.
    virtual PartitionSlot* GetAvailableSlot() const = 0;
    // Some slot holds goods.
    virtual bool AvailableGoods() const = 0;
    // Empties the last occupied slot and returns its goods; nullptr when all are empty.
    virtual IGoods* PopGoods() = 0;
    virtual engine::Transform& GetTransform() = 0;
};
