#pragma once

#include "game/data/tables/DecorCeilData.h"
#include "game/data/tables/DecorTable.h"

// The ceiling decorations.
class DecorCeil : public DecorTable<DecorCeilData> {
public:
    using DecorTable::DecorTable;
};
