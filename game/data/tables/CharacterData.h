#pragma once

#include <string>
#include <tuple>

#include "game/framework/sheets/ContentMember.h"

// A customer's look: the catalogue key of its model.
struct CharacterData {
    int ID = 0;
    std::string VisualPath{};

    static constexpr auto kContent =
        std::tuple{BrasselSheets::ContentMember{"ID", &CharacterData::ID},
                   BrasselSheets::ContentMember{"VisualPath", &CharacterData::VisualPath}};
    static constexpr auto kJsonMembers = BrasselSheets::JsonMembersOf(kContent);
};
