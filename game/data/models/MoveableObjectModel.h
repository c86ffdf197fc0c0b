#pragma once

#include <tuple>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/serial/JsonMember.h"
#include "game/data/models/IModel.h"

// A placed object with its id and pose. A new one stands at the origin with an all-zero rotation,
// which is what a carton keeps until it is first dropped.
class MoveableObjectModel : public IModel {
public:
    glm::vec3 Position{0.f, 0.f, 0.f};
    glm::quat Rotation{0.f, 0.f, 0.f, 0.f};

    static constexpr auto kJsonMembers = std::tuple_cat(
        IModel::kJsonMembers, std::tuple{engine::JsonMember{"Position", &MoveableObjectModel::Position},
                                         engine::JsonMember{"Rotation", &MoveableObjectModel::Rotation}});
};
