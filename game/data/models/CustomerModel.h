#pragma once

#include <tuple>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/serial/JsonMember.h"
#include "game/data/models/IModel.h"

// A customer inside the store: its character row, where it is on its path, the goods item ids in its
// cart, its CustomerState (None 0, ShoppingItem 1, QueuingOnCounter 2) and its pose.
class CustomerModel : public IModel {
public:
    int ID = 0;
    float TravelDistance = 0.f;
    int PathIndex = 0;
    std::vector<int> GoodsID;
    int State = 0;
    glm::vec3 Position{0.f, 0.f, 0.f};
    glm::quat Rotation{0.f, 0.f, 0.f, 0.f};

    static constexpr auto kJsonMembers = std::tuple_cat(
        IModel::kJsonMembers, std::tuple{engine::JsonMember{"ID", &CustomerModel::ID},
                                         engine::JsonMember{"TravelDistance", &CustomerModel::TravelDistance},
                                         engine::JsonMember{"PathIndex", &CustomerModel::PathIndex},
                                         engine::JsonMember{"GoodsID", &CustomerModel::GoodsID},
                                         engine::JsonMember{"State", &CustomerModel::State},
                                         engine::JsonMember{"Position", &CustomerModel::Position},
                                         engine::JsonMember{"Rotation", &CustomerModel::Rotation}});
};
