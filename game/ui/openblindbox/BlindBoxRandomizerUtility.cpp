/*
 * Draws by cumulative weight: it sums the positive weights, draws a number from 1 up to that sum,
 * and takes the first index whose running total reaches it.
 */
#include "game/ui/openblindbox/BlindBoxRandomizerUtility.h"

#include <cstddef>

#include "engine/core/Random.h"
#include "game/data/tables/Database.h"
#include "game/data/tables/ItemRandomRate.h"

bool BlindBoxRandomizerUtility::TryRandomize(int blindBoxItemID, int& additionalRandomized) {
    additionalRandomized = -1;
    const ItemRandomRate* rates = Database::Get<ItemRandomRate>();
    if (!rates) {
        return false;
    }
    const RandomizeRateConfig* row = rates->GetRowByID(blindBoxItemID);
    if (!row || row->Rates.empty()) {
        row = rates->GetRowByID(0);
    }
    if (!row) {
        return false;
    }
    long long sum = 0;
    for (const int weight : row->Rates) {
        sum += weight > 0 ? weight : 0;
    }
    if (sum <= 0) {
        return false;
    }
    const int drawn = engine::Random::Range(1, static_cast<int>(sum) + 1);
    long long running = 0;
    for (std::size_t i = 0; i < row->Rates.size(); ++i) {
        running += row->Rates[i] > 0 ? row->Rates[i] : 0;
        // Weights 5, 0, 3 sum to 8: a draw of 5 gives 1 and a draw of 6 gives 3. A zero weight
        // adds nothing, so it is never the one that reaches the draw.
        if (running >= drawn) {
            additionalRandomized = static_cast<int>(i) + 1;
            return true;
        }
    }
    return false;
}
