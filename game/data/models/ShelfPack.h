#pragma once

#include "game/data/models/FurniturePack.h"
#include "game/framework/statics/StaticSlot.h"

// A boxed shelf. Rebuilding it (its container and the shelf inside, from the shelf row's templates)
// is the store world's work, which installs it here; the model only hands itself over.
class ShelfPack : public FurniturePack {
public:
    // Rebuilds the pack in the world; false when it cannot, e.g. its shelf row or a template is gone.
    using Restorer = bool (*)(const ShelfPack&);

    static void SetRestorer(Restorer restorer);

    // A pack that cannot be rebuilt is skipped with a log line; its saved record stays as it is.
    void ParseToObject(glm::vec3 deltaPosition) override;

private:
    static constinit inline framework::StaticSlot<Restorer> restorer;
};
