#pragma once

#include "game/data/tables/DecorFloorData.h"
#include "game/data/tables/DecorTable.h"

// The floor decorations.
class DecorFloor : public DecorTable<DecorFloorData> {
public:
    using DecorTable::DecorTable;
};
