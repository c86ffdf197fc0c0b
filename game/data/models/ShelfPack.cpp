#include "game/data/models/ShelfPack.h"

#include <string>

#include "engine/core/Log.h"

void ShelfPack::SetRestorer(Restorer value) {
    restorer = value;
}

void ShelfPack::ParseToObject(glm::vec3) {
    const Restorer restore = restorer.Get();
    if (!restore || !restore(*this)) {
        engine::Log::Warning("Saved shelf pack " + std::to_string(JsonID()) + " (shelf " +
                             std::to_string(ID) + ") cannot be restored; skipped");
    }
}
