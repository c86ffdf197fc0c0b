#pragma once

#include <tuple>

#include "engine/serial/JsonMember.h"

// A saved object model: its id within its list, which the world object it describes carries too. The
// id is stored under the name "<JsonID>k__BackingField", as every model's first member.
class IModel {
public:
    virtual ~IModel() = default;

    int JsonID() const { return jsonID; }
    void SetJsonID(int value) { jsonID = value; }

private:
    int jsonID = 0;

public:
    static constexpr auto kJsonMembers =
        std::tuple{engine::JsonMember{"<JsonID>k__BackingField", &IModel::jsonID}};
};
