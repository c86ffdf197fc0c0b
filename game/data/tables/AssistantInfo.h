#pragma once

#include <string>
#include <tuple>

#include "game/framework/sheets/ContentMember.h"

// One assistant avatar the player can pick: its name and picture (a texture key).
struct AssistantInfo {
    int ID = 0;
    std::string Name{};
    std::string VisualPath{};

    static constexpr auto kContent =
        std::tuple{BrasselSheets::ContentMember{"ID", &AssistantInfo::ID},
                   BrasselSheets::ContentMember{"Name", &AssistantInfo::Name},
                   BrasselSheets::ContentMember{"VisualPath", &AssistantInfo::VisualPath}};
    static constexpr auto kJsonMembers = BrasselSheets::JsonMembersOf(kContent);
};
