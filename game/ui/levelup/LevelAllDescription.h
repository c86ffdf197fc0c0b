#pragma once

// The unlock lines of one level, in the order the level-up screen lists them.

#include <tuple>
#include <vector>

#include "engine/serial/JsonMember.h"
#include "game/ui/levelup/LevelDescription.h"

struct LevelAllDescription {
    int levelID = 0;
    std::vector<LevelDescription> levelDescriptions;

    static constexpr auto kJsonMembers =
        std::tuple{engine::JsonMember{"levelID", &LevelAllDescription::levelID},
                   engine::JsonMember{"levelDescriptions", &LevelAllDescription::levelDescriptions}};
};
