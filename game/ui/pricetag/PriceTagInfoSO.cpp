/*
 * Finds the tier for a price ratio in a table read from JSON. The lookups go through the tiers in
 * stored order, so the file has to list them in rising ratio. They return copies, which stay valid
 * after the table is gone.
 */
#include "game/ui/pricetag/PriceTagInfoSO.h"

#include <optional>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/serial/Json.h"

PriceTagInfo PriceTagInfoSO::GetFirst() const {
    return priceTagInfos.empty() ? PriceTagInfo{} : priceTagInfos.front();
}

PriceTagInfo PriceTagInfoSO::GetLast() const {
    return priceTagInfos.empty() ? PriceTagInfo{} : priceTagInfos.back();
}

PriceTagInfo PriceTagInfoSO::GetEnergyCost(float ratio) const {
    if (priceTagInfos.empty()) {
        return {};
    }
    if (ratio > priceTagInfos.back().priceRatio) {
        return priceTagInfos.back();
    }
    // With ratios 0.5, 1 and 1.5, a share of exactly 1 takes the second tier and 1.01 the third.
    for (const PriceTagInfo& tier : priceTagInfos) {
        if (tier.priceRatio >= ratio) {
            return tier;
        }
    }
    return priceTagInfos.front();
}

std::shared_ptr<PriceTagInfoSO> PriceTagInfoSO::Load(engine::AssetCatalog& catalog, const std::string& key) {
    // Created before the read, so callers get a table and not null even when loading fails.
    auto table = std::make_shared<PriceTagInfoSO>();
    const std::optional<std::string> text = catalog.LoadText(key);
    if (!text) {
        return table;
    }
    std::string error;
    if (!engine::TryReadInto(*text, *table, &error)) {
        engine::Log::Error("PriceTagInfoSO: '" + key + "' is not a tier table: " + error);
    }
    return table;
}
