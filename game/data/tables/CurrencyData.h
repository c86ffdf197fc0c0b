#pragma once

#include <string>
#include <tuple>

#include <glm/glm.hpp>

#include "game/data/tables/CurrencyType.h"
#include "game/framework/sheets/ContentMember.h"

// A bill or coin of the wallet: its face value in game money, the catalogue key of its model and the
// tiling and offset that pick its face on the shared texture sheet.
struct CurrencyData {
    int ID = 0;
    CurrencyType Type = CurrencyType::Paper;
    float RealLifeValue = 0.f;
    float IngameValue = 0.f;
    std::string VisualPath{};
    glm::vec2 Tiling{0.f};
    glm::vec2 Offset{0.f};

    static constexpr auto kContent =
        std::tuple{BrasselSheets::ContentMember{"ID", &CurrencyData::ID},
                   BrasselSheets::ContentMember{"Type", &CurrencyData::Type},
                   BrasselSheets::ContentMember{"RealLifeValue", &CurrencyData::RealLifeValue},
                   BrasselSheets::ContentMember{"IngameValue", &CurrencyData::IngameValue},
                   BrasselSheets::ContentMember{"VisualPath", &CurrencyData::VisualPath},
                   BrasselSheets::ContentMember{"Tiling", &CurrencyData::Tiling},
                   BrasselSheets::ContentMember{"Offset", &CurrencyData::Offset}};
    static constexpr auto kJsonMembers = BrasselSheets::JsonMembersOf(kContent);
};
