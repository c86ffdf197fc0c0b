/*
 * Finds a level's unlock lines and loads the table that holds them. Load returns a table object on
 * every path, so a caller needs no null check.
 */
#include "game/ui/levelup/LevelUpDescription.h"

#include <algorithm>
#include <optional>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/serial/Json.h"

const LevelAllDescription* LevelUpDescription::GetLevelDescriptions(int level) const {
    const auto found = std::ranges::find(levelDescriptions, level, &LevelAllDescription::levelID);
    // The pointer leads into the vector, so it holds only while the table lives and its entries
    // are not added to or removed.
    return found == levelDescriptions.end() ? nullptr : &*found;
}

std::shared_ptr<LevelUpDescription> LevelUpDescription::Load(engine::AssetCatalog& catalog) {
    auto table = std::make_shared<LevelUpDescription>();
    const std::optional<std::string> text = catalog.LoadText(kAssetKey);
    if (!text) {
        return table;
    }
    std::string error;
    if (!engine::TryReadInto(*text, *table, &error)) {
        engine::Log::Error(std::string("LevelUpDescription: '") + kAssetKey +
                           "' is not a level table: " + error);
    }
    return table;
}
