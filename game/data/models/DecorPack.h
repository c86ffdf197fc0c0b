#pragma once

#include "game/data/models/FurniturePack.h"

// A boxed decoration. No flow makes one, and there is nothing to rebuild for it.
class DecorPack : public FurniturePack {
public:
    void ParseToObject(glm::vec3) override {}
};
