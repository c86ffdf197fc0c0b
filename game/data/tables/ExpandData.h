#pragma once

#include <string>
#include <tuple>

#include "game/framework/sheets/ContentMember.h"

// A store expansion; row 0 is the first area, always owned.
struct ExpandData {
    int ID = 0;
    std::string Name{};
    int Price = 0;
    int RequireLevel = 0;
    std::string IconPath{};

    static constexpr auto kContent =
        std::tuple{BrasselSheets::ContentMember{"ID", &ExpandData::ID},
                   BrasselSheets::ContentMember{"Name", &ExpandData::Name},
                   BrasselSheets::ContentMember{"Price", &ExpandData::Price},
                   BrasselSheets::ContentMember{"RequireLevel", &ExpandData::RequireLevel},
                   BrasselSheets::ContentMember{"IconPath", &ExpandData::IconPath}};
    static constexpr auto kJsonMembers = BrasselSheets::JsonMembersOf(kContent);
};
