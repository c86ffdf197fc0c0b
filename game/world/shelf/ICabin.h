#pragma once

// A shelf as customers and the stocking road see it: its levels, its standing and waiting points
// and its table row.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/data/tables/ShelfData.h"

class CustomerPosition;
class IPartition;

class ICabin {
public:
    virtual ~ICabin() = default;

    // The standing points of shopping customers, in preference order.
    virtual const std::vector<engine::Ref<CustomerPosition>>& GetCustomerPosition() const = 0;
    // Where a customer waits for a free standing point; nullptr when the shelf has none.
    virtual CustomerPosition* GetWaitingPosition() const = 0;
    virtual const std::vector<engine::Ref<IPartition>>& GetPartitions() const = 0;
    // Some level holds goods and the shelf overlaps nothing.
    virtual bool AvailableGoods() const = 0;
    // The first free standing point while the shelf overlaps nothing; it is not marked occupied.
    virtual bool TryGetCustomerPosition(CustomerPosition*& position) const = 0;
    virtual engine::Transform& GetTransform() = 0;
    virtual const ::ShelfData& GetShelfData() const = 0;
    virtual void SetShelfData(const ::ShelfData& row) = 0;
};
