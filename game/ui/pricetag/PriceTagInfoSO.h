#pragma once

// A table of price tiers in rising ratio, a data asset read from the catalogue; each slider position
// of a price falls in one tier.

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/serial/JsonMember.h"
#include "game/ui/pricetag/PriceTagInfo.h"

namespace engine {
class AssetCatalog;
}

class PriceTagInfoSO : public engine::DataAsset {
public:
    // The price tags' own table; the hiring screen keeps another.
    static constexpr const char* kPriceTagAssetKey = "PriceTagInfoSO";

    std::vector<PriceTagInfo> priceTagInfos;

    // A blank tier when the table is empty.
    PriceTagInfo GetFirst() const;
    PriceTagInfo GetLast() const;
    // Above the last ratio: the last tier; otherwise the first whose ratio is at least `ratio`; the
    // first tier when none is (a ratio that is not a number).
    PriceTagInfo GetEnergyCost(float ratio) const;

    // The table under `key`. A missing or unreadable file is logged and gives an empty table.
    static std::shared_ptr<PriceTagInfoSO> Load(engine::AssetCatalog& catalog, const std::string& key);

    static constexpr auto kJsonMembers =
        std::tuple{engine::JsonMember{"priceTagInfos", &PriceTagInfoSO::priceTagInfos}};
};
