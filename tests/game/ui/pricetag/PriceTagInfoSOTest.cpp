/*
 * Checks the tier table that turns a price, given as a ratio to the market price, into an energy
 * cost. A small fixed table covers the lookup; the shipped asset is then loaded to check its range
 * and order, along with a key that has no asset.
 */
#include <limits>

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "game/GameTestWorld.h"
#include "game/ui/pricetag/PriceTagInfoSO.h"

namespace {

struct TierCase {
    float ratio;
    float expectedRatio;
};

class PriceTagInfoSOTest : public testing::TestWithParam<TierCase> {
protected:
    PriceTagInfoSOTest() { table.priceTagInfos = {{0.5f, 0}, {1.f, 0}, {1.2f, 2}, {1.5f, 5}}; }

    PriceTagInfoSO table;
};

// A tier's ratio is its inclusive upper edge: 0.5 stays in the first tier and 0.51 moves to the
// next. Ratios past the last tier use the last one, and NaN gets the first.
TEST_P(PriceTagInfoSOTest, ARatioFallsInTheFirstTierThatReachesIt) {
    EXPECT_EQ(table.GetEnergyCost(GetParam().ratio).priceRatio, GetParam().expectedRatio);
}

INSTANTIATE_TEST_SUITE_P(Tiers, PriceTagInfoSOTest,
                         testing::Values(TierCase{0.1f, 0.5f}, TierCase{0.5f, 0.5f}, TierCase{0.51f, 1.f},
                                         TierCase{1.f, 1.f}, TierCase{1.004f, 1.2f}, TierCase{1.2f, 1.2f},
                                         TierCase{1.21f, 1.5f}, TierCase{1.5f, 1.5f}, TierCase{9.f, 1.5f},
                                         TierCase{std::numeric_limits<float>::infinity(), 1.5f},
                                         TierCase{std::numeric_limits<float>::quiet_NaN(), 0.5f}));

class PriceTagInfoSOLoadTest : public testing_support::GameTestWorld {};

TEST_F(PriceTagInfoSOLoadTest,
       TheShippedTableRisesFromHalfToTwiceTheMarketPriceAndAMissingOneGivesBlankTiers) {
    GetEngine().Assets().SetRoot(SHOP_ASSETS_DIR);
    const auto shipped = PriceTagInfoSO::Load(GetEngine().Assets(), PriceTagInfoSO::kPriceTagAssetKey);
    ASSERT_GE(shipped->priceTagInfos.size(), 2u);
    EXPECT_FLOAT_EQ(shipped->GetFirst().priceRatio, 0.5f);
    // The top of the slider is the price a watched ad sets.
    EXPECT_FLOAT_EQ(shipped->GetLast().priceRatio, 2.f);
    EXPECT_EQ(shipped->GetEnergyCost(1.f).energyCost, 0);
    // The ratios must strictly rise, because the lookup takes the first tier that reaches the
    // ratio.
    for (std::size_t i = 1; i < shipped->priceTagInfos.size(); ++i) {
        EXPECT_LT(shipped->priceTagInfos[i - 1].priceRatio, shipped->priceTagInfos[i].priceRatio) << i;
    }

    // A failed load still returns a table, so callers can ask an empty one for tiers and get
    // zeros.
    const auto missing = PriceTagInfoSO::Load(GetEngine().Assets(), "NoSuchTiers");
    EXPECT_TRUE(missing->priceTagInfos.empty());
    EXPECT_EQ(missing->GetEnergyCost(1.f).energyCost, 0);
    EXPECT_EQ(missing->GetLast().priceRatio, 0.f);
}

}  // namespace
