#pragma once

#include "game/data/tables/DecorInWallData.h"
#include "game/data/tables/DecorTable.h"

// The inner wall decorations.
class DecorInWall : public DecorTable<DecorInWallData> {
public:
    using DecorTable::DecorTable;
};
