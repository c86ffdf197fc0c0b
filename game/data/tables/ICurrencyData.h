#pragma once

#include "game/data/tables/CurrencyData.h"
#include "game/data/tables/ISheetData.h"

// A table of bills and coins.
class ICurrencyData : public ISheetData<CurrencyData> {
public:
    // The first row whose face value differs from the amount by less than 0.001; none when no row does.
    virtual const CurrencyData* GetRowByIngameValue(float ingameValue) const = 0;
};
