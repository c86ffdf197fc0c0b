#pragma once

#include "game/data/tables/DecorLedData.h"
#include "game/data/tables/DecorTable.h"

// The LED background decorations.
class DecorLed : public DecorTable<DecorLedData> {
public:
    using DecorTable::DecorTable;
};
