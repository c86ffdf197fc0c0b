#pragma once

// What each level unlocks, as the level-up screen lists it: a data asset read from the catalogue.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/serial/JsonMember.h"
#include "game/ui/levelup/LevelAllDescription.h"

namespace engine {
class AssetCatalog;
}

class LevelUpDescription : public engine::DataAsset {
public:
    static constexpr const char* kAssetKey = "LevelUpDescription";

    std::vector<LevelAllDescription> levelDescriptions;

    // The first entry for the level; nullptr when there is none.
    const LevelAllDescription* GetLevelDescriptions(int level) const;

    // The table under kAssetKey. A missing or unreadable file is logged and gives an empty table, so
    // the screen still shows the level.
    static std::shared_ptr<LevelUpDescription> Load(engine::AssetCatalog& catalog);

    static constexpr auto kJsonMembers =
        std::tuple{engine::JsonMember{"levelDescriptions", &LevelUpDescription::levelDescriptions}};
};
