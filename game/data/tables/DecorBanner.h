#pragma once

#include "game/data/tables/DecorBannerData.h"
#include "game/data/tables/DecorTable.h"

// The name banner decorations.
class DecorBanner : public DecorTable<DecorBannerData> {
public:
    using DecorTable::DecorTable;
};
