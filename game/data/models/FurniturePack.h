#pragma once

#include <tuple>

#include <glm/glm.hpp>

#include "engine/serial/JsonMember.h"
#include "engine/serial/JsonTypeRegistry.h"
#include "game/data/models/MoveableObjectModel.h"

// A furniture item still in its shipping container: the shelf table row it holds.
class FurniturePack : public MoveableObjectModel {
public:
    int ID = 0;

    // Recreates the saved pack in the world at its saved pose; deltaPosition is not used.
    virtual void ParseToObject(glm::vec3 deltaPosition) = 0;

    // The closed set of pack kinds a saved furniture list may name: ShelfPack and DecorPack.
    static const engine::JsonTypeRegistry<FurniturePack>& Types();

    static constexpr auto kJsonMembers = std::tuple_cat(
        MoveableObjectModel::kJsonMembers, std::tuple{engine::JsonMember{"ID", &FurniturePack::ID}});
};
