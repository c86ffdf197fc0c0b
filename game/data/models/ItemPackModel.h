#pragma once

#include <tuple>
#include <vector>

#include "engine/serial/JsonMember.h"
#include "engine/serial/JsonTypeRegistry.h"
#include "game/data/models/MoveableObjectModel.h"

// A carton box: its pack table row and the goods item ids still inside it.
class ItemPackModel : public MoveableObjectModel {
public:
    int ID = 0;
    std::vector<int> ItemIds;

    // The closed set of carton kinds a saved pack list may name: NormalPackModel and BlindBoxPackModel.
    static const engine::JsonTypeRegistry<ItemPackModel>& Types();

    static constexpr auto kJsonMembers =
        std::tuple_cat(MoveableObjectModel::kJsonMembers,
                       std::tuple{engine::JsonMember{"ID", &ItemPackModel::ID},
                                  engine::JsonMember{"ItemIds", &ItemPackModel::ItemIds}});

protected:
    ItemPackModel() = default;
};
