#pragma once

#include <string>
#include <tuple>

#include "game/framework/sheets/ContentMember.h"

// A cashier look; row 0 is the basic cashier licence. UnlockLevel is the player level from which the
// cashier shop offers it; VisualPath is the catalogue key of the cashier's model.
struct CashierSkinData {
    int ID = 0;
    std::string Name{};
    int Price = 0;
    int UnlockLevel = 0;
    std::string IconPath{};
    std::string VisualPath{};

    static constexpr auto kContent =
        std::tuple{BrasselSheets::ContentMember{"ID", &CashierSkinData::ID},
                   BrasselSheets::ContentMember{"Name", &CashierSkinData::Name},
                   BrasselSheets::ContentMember{"Price", &CashierSkinData::Price},
                   BrasselSheets::ContentMember{"UnlockLevel", &CashierSkinData::UnlockLevel},
                   BrasselSheets::ContentMember{"IconPath", &CashierSkinData::IconPath},
                   BrasselSheets::ContentMember{"VisualPath", &CashierSkinData::VisualPath}};
    static constexpr auto kJsonMembers = BrasselSheets::JsonMembersOf(kContent);
};
