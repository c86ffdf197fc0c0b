#include "game/data/tables/USCurrency.h"

#include <cmath>

const CurrencyData* USCurrency::GetRowByIngameValue(float ingameValue) const {
    for (const CurrencyData& row : Collection) {
        if (std::fabs(row.IngameValue - ingameValue) < 0.001f) {
            return &row;
        }
    }
    return nullptr;
}
