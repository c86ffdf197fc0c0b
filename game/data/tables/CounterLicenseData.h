#pragma once

#include <string>
#include <tuple>

#include "game/framework/sheets/ContentMember.h"

// A checkout counter level. Row 0 is the first counter, owned from the start; each further row needs
// the one before it. NPD is the customers a day while the number of counter licences bought equals
// the row's ID.
struct CounterLicenseData {
    int ID = 0;
    std::string Name{};
    int Price = 0;
    int RequireLevel = 0;
    int NPD = 0;
    std::string IconPath{};

    static constexpr auto kContent =
        std::tuple{BrasselSheets::ContentMember{"ID", &CounterLicenseData::ID},
                   BrasselSheets::ContentMember{"Name", &CounterLicenseData::Name},
                   BrasselSheets::ContentMember{"Price", &CounterLicenseData::Price},
                   BrasselSheets::ContentMember{"RequireLevel", &CounterLicenseData::RequireLevel},
                   BrasselSheets::ContentMember{"NPD", &CounterLicenseData::NPD},
                   BrasselSheets::ContentMember{"IconPath", &CounterLicenseData::IconPath}};
    static constexpr auto kJsonMembers = BrasselSheets::JsonMembersOf(kContent);
};
