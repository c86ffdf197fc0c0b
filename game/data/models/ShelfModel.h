#pragma once

#include <cstddef>
#include <tuple>
#include <vector>

#include "engine/serial/JsonMember.h"
#include "game/data/models/MoveableObjectModel.h"
#include "game/data/models/PartitionModel.h"

// A placed shelf: its shelf table row and one entry per shelf level.
class ShelfModel : public MoveableObjectModel {
public:
    int ID = 0;
    std::vector<PartitionModel> PartitionModels;

    ShelfModel() = default;
    explicit ShelfModel(int levels) : PartitionModels(levels > 0 ? static_cast<std::size_t>(levels) : 0) {}

    static constexpr auto kJsonMembers =
        std::tuple_cat(MoveableObjectModel::kJsonMembers,
                       std::tuple{engine::JsonMember{"ID", &ShelfModel::ID},
                                  engine::JsonMember{"PartitionModels", &ShelfModel::PartitionModels}});
};
