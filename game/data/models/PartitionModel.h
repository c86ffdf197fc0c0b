#pragma once

#include <tuple>
#include <vector>

#include "engine/serial/JsonMember.h"

// The goods item ids on one shelf level, in placing order.
class PartitionModel {
public:
    std::vector<int> GoodsID;

    static constexpr auto kJsonMembers = std::tuple{engine::JsonMember{"GoodsID", &PartitionModel::GoodsID}};
};
