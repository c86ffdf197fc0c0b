#pragma once

#include <string>
#include <tuple>

#include "game/framework/sheets/ContentMember.h"

// A carton of goods: the item it holds and the catalogue key of its model.
struct PackData {
    int ID = 0;
    int ItemID = 0;
    std::string Name{};
    std::string VisualPath{};

    static constexpr auto kContent =
        std::tuple{BrasselSheets::ContentMember{"ID", &PackData::ID},
                   BrasselSheets::ContentMember{"ItemID", &PackData::ItemID},
                   BrasselSheets::ContentMember{"Name", &PackData::Name},
                   BrasselSheets::ContentMember{"VisualPath", &PackData::VisualPath}};
    static constexpr auto kJsonMembers = BrasselSheets::JsonMembersOf(kContent);
};
