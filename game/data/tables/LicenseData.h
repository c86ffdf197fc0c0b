#pragma once

#include <string>
#include <tuple>

#include "game/framework/sheets/ContentMember.h"

// A product licence. Type 0 is priced in cash, 1 in diamonds.
struct LicenseData {
    int ID = 0;
    std::string Name{};
    int Price = 0;
    int Type = 0;
    int RequireLevel = 0;
    std::string IconPath{};

    static constexpr auto kContent =
        std::tuple{BrasselSheets::ContentMember{"ID", &LicenseData::ID},
                   BrasselSheets::ContentMember{"Name", &LicenseData::Name},
                   BrasselSheets::ContentMember{"Price", &LicenseData::Price},
                   BrasselSheets::ContentMember{"Type", &LicenseData::Type},
                   BrasselSheets::ContentMember{"RequireLevel", &LicenseData::RequireLevel},
                   BrasselSheets::ContentMember{"IconPath", &LicenseData::IconPath}};
    static constexpr auto kJsonMembers = BrasselSheets::JsonMembersOf(kContent);
};
