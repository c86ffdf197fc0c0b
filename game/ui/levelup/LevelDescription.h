#pragma once

// One unlock line of a level: a picture and a text, either of which may be missing.

#include <string>
#include <tuple>

#include "engine/serial/JsonMember.h"

struct LevelDescription {
    // A sprite key; empty for none.
    std::string icon;
    std::string description;

    static constexpr auto kJsonMembers =
        std::tuple{engine::JsonMember{"icon", &LevelDescription::icon},
                   engine::JsonMember{"description", &LevelDescription::description}};
};
