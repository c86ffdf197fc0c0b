#pragma once

#include <string>
#include <tuple>

#include <glm/glm.hpp>

#include "game/framework/sheets/ContentMember.h"

// A shelf: its floor footprint in grid cells, its model and shipping container (catalogue keys) and
// its shop icon. Row 0 is the first-run shelf.
struct ShelfData {
    int ID = 0;
    std::string Type{};
    std::string Name{};
    int RequireLevel = 0;
    float BoughtPrice = 0.f;
    glm::vec2 GridSize{0.f};
    int MaxItem = 0;
    std::string VisualPath{};
    std::string ShopIcon{};
    std::string ContainerPath{};

    static constexpr auto kContent =
        std::tuple{BrasselSheets::ContentMember{"ID", &ShelfData::ID},
                   BrasselSheets::ContentMember{"Type", &ShelfData::Type},
                   BrasselSheets::ContentMember{"Name", &ShelfData::Name},
                   BrasselSheets::ContentMember{"RequireLevel", &ShelfData::RequireLevel},
                   BrasselSheets::ContentMember{"BoughtPrice", &ShelfData::BoughtPrice},
                   BrasselSheets::ContentMember{"GridSize", &ShelfData::GridSize},
                   BrasselSheets::ContentMember{"MaxItem", &ShelfData::MaxItem},
                   BrasselSheets::ContentMember{"VisualPath", &ShelfData::VisualPath},
                   BrasselSheets::ContentMember{"ShopIcon", &ShelfData::ShopIcon},
                   BrasselSheets::ContentMember{"ContainerPath", &ShelfData::ContainerPath}};
    static constexpr auto kJsonMembers = BrasselSheets::JsonMembersOf(kContent);
};
