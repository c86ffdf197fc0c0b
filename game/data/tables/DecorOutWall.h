#pragma once

#include "game/data/tables/DecorOutWallData.h"
#include "game/data/tables/DecorTable.h"

// The outer wall decorations.
class DecorOutWall : public DecorTable<DecorOutWallData> {
public:
    using DecorTable::DecorTable;
};
